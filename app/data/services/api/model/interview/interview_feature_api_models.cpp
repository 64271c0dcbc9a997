#include "data/services/api/model/interview/interview_feature_api_models.h"

#include "utils/json_object_reader.h"
#include "utils/json_scalar_text.h"

namespace vantoro {

const Json& jsonMember(const Json& object, const char* key)
{
    static const Json kMissing;
    if (!object.is_object())
        return kMissing;
    const auto it = object.find(key);
    return it == object.end() ? kMissing : *it;
}

QString jsonTextForm(const Json& value)
{
    return jsonScalarText(value);
}

std::optional<qint64> nullableIntFromJson(const Json& value)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number())
        return JsonObjectReader::truncatedInteger(value);
    bool ok = false;
    const qint64 parsed = jsonTextForm(value).toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return parsed;
}

qint64 intFromJson(const Json& value)
{
    return nullableIntFromJson(value).value_or(0);
}

std::optional<QString> nullableString(const Json& value)
{
    QString text = jsonTextForm(value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool isJsonTrue(const Json& value)
{
    return value.is_boolean() && value.get<bool>();
}

} // namespace vantoro
