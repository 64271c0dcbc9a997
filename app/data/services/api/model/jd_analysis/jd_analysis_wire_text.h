#pragma once

#include "utils/json.h"
#include "utils/json_object_reader.h"
#include "utils/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantoro {

// One element of a list of texts: anything but a text fails the list.
struct JdAnalysisWireText {
    QString value;

    [[nodiscard]] static Result<JdAnalysisWireText> fromJson(const Json& json);
};

// A list of texts member: missing or null is empty; not a list, or any element that is no
// text, fails `reader`.
[[nodiscard]] QStringList jdAnalysisTextList(JsonObjectReader& reader, const char* key);

[[nodiscard]] Json jdAnalysisTextListJson(const QStringList& texts);

// Writes each element's `toJson` into a JSON list, in order.
template<typename T>
[[nodiscard]] Json jdAnalysisModelListJson(const QList<T>& items)
{
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(item.toJson());
    return list;
}

template<typename T>
[[nodiscard]] auto jdAnalysisDomainList(const QList<T>& items)
{
    QList<decltype(std::declval<T>().toDomain())> domain;
    domain.reserve(items.size());
    for (const T& item : items)
        domain.append(item.toDomain());
    return domain;
}

} // namespace vantoro
