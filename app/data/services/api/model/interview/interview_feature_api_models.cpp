/*
 * Holds the lenient readers that the interview models are built from. `jsonMember` fetches a value
 * or null, and the others turn any kind of value into text, a number, a flag or a time without
 * failing.
 */
#include "data/services/api/model/interview/interview_feature_api_models.h"

#include "utils/json_object_reader.h"
#include "utils/json_scalar_text.h"

namespace vantoro {

const Json& jsonMember(const Json& object, const char* key)
{
    // Static because a reference to it is returned; a local null would be gone by the time the
    // caller reads it.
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
    // Numbers 12.9 and -12.9 give 12 and -12 above, but here the text "12" gives 12 while "12.9"
    // and true give none.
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
    // The kind is tested first because `get<bool>` throws on a value that is not a boolean.
    return value.is_boolean() && value.get<bool>();
}

QList<std::pair<QString, QString>> stringMap(const Json& value)
{
    QList<std::pair<QString, QString>> entries;
    if (!value.is_object())
        return entries;
    for (const auto& [key, member] : value.items())
        entries.append({QString::fromStdString(key), member.is_null() ? QString() : jsonTextForm(member)});
    return entries;
}

std::optional<QDateTime> dateTimeFromMilliseconds(const Json& value)
{
    const std::optional<qint64> milliseconds = nullableIntFromJson(value);
    // A time of 0 counts as not set, so it never shows as 1970.
    if (!milliseconds || *milliseconds <= 0)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*milliseconds).toLocalTime();
}

} // namespace vantoro
