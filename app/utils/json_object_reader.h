#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// Reads the members of one JSON object by the app's rules (a null member counts as missing)
// and keeps the first member of the wrong kind, so that a reader lists its fields in one
// expression and then fails as a whole: no partial record ever escapes.
class JsonObjectReader {
public:
    // `typeName` names the record in failure messages.
    JsonObjectReader(const Json& json, QString typeName);

    // Missing or null gives `fallback`; a value that is not text fails.
    [[nodiscard]] QString text(const char* key, const QString& fallback = {});
    [[nodiscard]] QString requiredText(const char* key);
    // Numbers lose their fractional part.
    [[nodiscard]] qint64 requiredInteger(const char* key);
    [[nodiscard]] std::optional<qint64> optionalInteger(const char* key);

    template<typename T>
    [[nodiscard]] std::optional<T> optionalObject(const char* key);
    template<typename T>
    [[nodiscard]] T requiredObject(const char* key);
    template<typename T>
    [[nodiscard]] std::optional<QList<T>> optionalList(const char* key);
    template<typename T>
    [[nodiscard]] QList<T> requiredList(const char* key);

    // The member, or null when it is missing or JSON null: for rules of a record's own.
    [[nodiscard]] const Json* present(const char* key) const;

    // `Ok` with `record` unless a member failed to read.
    template<typename T>
    [[nodiscard]] Result<T> finish(T record) const;

    // An integer or a number within the 64-bit range, cut to its integer part.
    [[nodiscard]] static std::optional<qint64> truncatedInteger(const Json& value);

private:
    void fail(const char* key, const QString& expected);
    template<typename T>
    [[nodiscard]] std::optional<T> nested(const Json& value);
    template<typename T>
    [[nodiscard]] QList<T> elements(const Json& array);

    const Json& m_json;
    QString m_typeName;
    Failure m_failure;
};

template<typename T>
std::optional<T> JsonObjectReader::nested(const Json& value)
{
    auto read = T::fromJson(value);
    if (const Error* error = read.error()) {
        if (!m_failure)
            m_failure = error->error;
        return std::nullopt;
    }
    return read.value();
}

template<typename T>
QList<T> JsonObjectReader::elements(const Json& array)
{
    QList<T> items;
    items.reserve(static_cast<qsizetype>(array.size()));
    for (const Json& element : array) {
        auto item = nested<T>(element);
        if (!item)
            return {};
        items.append(std::move(*item));
    }
    return items;
}

template<typename T>
std::optional<T> JsonObjectReader::optionalObject(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object()) {
        fail(key, u"an object"_qs);
        return std::nullopt;
    }
    return nested<T>(*value);
}

template<typename T>
T JsonObjectReader::requiredObject(const char* key)
{
    if (!present(key)) {
        fail(key, u"an object"_qs);
        return T{};
    }
    return optionalObject<T>(key).value_or(T{});
}

template<typename T>
std::optional<QList<T>> JsonObjectReader::optionalList(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->is_array()) {
        fail(key, u"an array"_qs);
        return std::nullopt;
    }
    return elements<T>(*value);
}

template<typename T>
QList<T> JsonObjectReader::requiredList(const char* key)
{
    if (!present(key)) {
        fail(key, u"an array"_qs);
        return {};
    }
    return optionalList<T>(key).value_or(QList<T>());
}

template<typename T>
Result<T> JsonObjectReader::finish(T record) const
{
    if (m_failure)
        return Error{m_failure};
    return Ok{std::move(record)};
}

} // namespace vantoro
