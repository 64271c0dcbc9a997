#include "utils/json_object_reader.h"

#include <cmath>
#include <limits>

namespace vantoro {

JsonObjectReader::JsonObjectReader(const Json& json, QString typeName)
    : m_json(json)
    , m_typeName(std::move(typeName))
{
    // Recorded before any member is read, so this failure wins over the missing members that
    // follow from it.
    if (!m_json.is_object())
        m_failure = makeFailure<FormatException>(u"Expected a JSON object"_qs, m_typeName);
}

const Json* JsonObjectReader::present(const char* key) const
{
    if (!m_json.is_object())
        return nullptr;
    const auto it = m_json.find(key);
    if (it == m_json.end() || it->is_null())
        return nullptr;
    return &*it;
}

void JsonObjectReader::fail(const char* key, const QString& expected)
{
    // With "a" and "b" both wrong, the report names whichever was read first.
    if (m_failure)
        return;
    m_failure = makeFailure<FormatException>(u"Expected "_qs + expected + u" at \""_qs + QString::fromUtf8(key) + u'"',
                                             m_typeName);
}

QString JsonObjectReader::text(const char* key, const QString& fallback)
{
    const Json* value = present(key);
    if (!value)
        return fallback;
    if (!value->is_string()) {
        fail(key, u"text"_qs);
        return fallback;
    }
    return QString::fromStdString(value->get_ref<const std::string&>());
}

QString JsonObjectReader::requiredText(const char* key)
{
    if (!present(key))
        fail(key, u"text"_qs);
    // For a missing member this only supplies the empty text; a member of the wrong kind is
    // recorded in here.
    return text(key);
}

qint64 JsonObjectReader::requiredInteger(const char* key)
{
    if (!present(key)) {
        fail(key, u"a number"_qs);
        return 0;
    }
    // A value that is no usable number has been recorded by `optionalInteger`; the 0 only fills
    // the gap.
    return optionalInteger(key).value_or(0);
}

std::optional<qint64> JsonObjectReader::optionalInteger(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    auto integer = truncatedInteger(*value);
    if (!integer)
        fail(key, u"a number in the 64-bit range"_qs);
    return integer;
}

std::optional<qint64> JsonObjectReader::truncatedInteger(const Json& value)
{
    constexpr auto kMax = std::numeric_limits<qint64>::max();
    // Unsigned goes first because `is_number_integer` is also true for unsigned values, and 2^63
    // would then turn negative in the conversion.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(kMax))
            return std::nullopt;
        return static_cast<qint64>(unsignedValue);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        // 2^63 is exact as a double; anything at or beyond it would overflow the cast.
        constexpr double kLimit = 9223372036854775808.0;
        // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
        const double number = std::trunc(value.get<double>());
        // The bounds differ because -2^63 fits in a `qint64` and 2^63 does not; NaN and infinities
        // are refused as well.
        if (!std::isfinite(number) || number < -kLimit || number >= kLimit)
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    return std::nullopt;
}

} // namespace vantoro
