/*
 * Converts between JSON lists of texts and QStringList, with JdAnalysisWireText as the element
 * type that lets the reader check each entry's kind.
 */
#include "data/services/api/model/jd_analysis/jd_analysis_wire_text.h"

namespace vantoro {

Result<JdAnalysisWireText> JdAnalysisWireText::fromJson(const Json& json)
{
    if (!json.is_string())
        return Error{makeFailure<FormatException>(u"Expected text in a list of texts"_qs, u"JdAnalysisWireText"_qs)};
    return Ok{JdAnalysisWireText{QString::fromStdString(json.get_ref<const std::string&>())}};
}

QStringList jdAnalysisTextList(JsonObjectReader& reader, const char* key)
{
    const auto texts = reader.optionalList<JdAnalysisWireText>(key);
    QStringList list;
    // An empty list comes back for a missing member and for a failed one alike; only `reader`
    // knows which it was.
    if (!texts)
        return list;
    list.reserve(texts->size());
    for (const JdAnalysisWireText& text : *texts)
        list.append(text.value);
    return list;
}

Json jdAnalysisTextListJson(const QStringList& texts)
{
    Json list = Json::array();
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

} // namespace vantoro
