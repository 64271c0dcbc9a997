#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vantoro {

// Lenient readers of the interview area's replies. The service has sent numbers as texts and
// texts as numbers, so a member of an unexpected kind reads as absent instead of failing.

// The member `key`, or JSON null when `object` is not an object or lacks it.
[[nodiscard]] const Json& jsonMember(const Json& object, const char* key);

// `read(json)` when `json` is an object; a reply's data of any other kind fails, naming
// `typeName`.
template<typename T, typename Read>
[[nodiscard]] Result<T> readJsonObject(const Json& json, const QString& typeName, Read read)
{
    if (!json.is_object())
        return Error{makeFailure<FormatException>(u"Expected a JSON object"_qs, typeName)};
    return Ok{read(json)};
}

// A text as it is, a number or a boolean as its JSON text; the empty text for null, an array
// or an object.
[[nodiscard]] QString jsonTextForm(const Json& value);

// Numbers are cut towards zero; other values are read as decimal text. None when that fails.
[[nodiscard]] std::optional<qint64> nullableIntFromJson(const Json& value);
// `nullableIntFromJson`, 0 for none.
[[nodiscard]] qint64 intFromJson(const Json& value);
// The trimmed text form; none for null and for a blank text.
[[nodiscard]] std::optional<QString> nullableString(const Json& value);
// Only the boolean true counts: "true" or 1 mean nothing.
[[nodiscard]] bool isJsonTrue(const Json& value);

// The objects of a list read with `read`, in order; other elements are skipped, and a value
// that is not a list gives no models.
template<typename T, typename Read>
[[nodiscard]] QList<T> modelList(const Json& value, Read read)
{
    QList<T> models;
    if (!value.is_array())
        return models;
    for (const Json& element : value) {
        if (element.is_object())
            models.append(read(element));
    }
    return models;
}

// Every member's name with its value's text form, a null value as the empty text, in the
// object's order; anything but an object gives none.
[[nodiscard]] QList<std::pair<QString, QString>> stringMap(const Json& value);
// Milliseconds since 1970 as a local time; none when missing or not above 0.
[[nodiscard]] std::optional<QDateTime> dateTimeFromMilliseconds(const Json& value);

} // namespace vantoro
