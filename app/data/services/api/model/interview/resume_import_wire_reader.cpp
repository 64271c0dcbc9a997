/*
 * Reads typed members from one JSON object and remembers the first rule that breaks. Reads do not
 * throw or stop on a bad member; they record a message and return an empty, zero or out-of-range
 * value, so callers must check failed() or go through finish before trusting what they read. The
 * reader holds a reference to the JSON, which must outlive it.
 */
#include "data/services/api/model/interview/resume_import_wire_reader.h"

#include <cmath>
#include <limits>

namespace vantoro {

namespace {

QString keyText(const char* key)
{
    return QString::fromLatin1(key);
}

} // namespace

ResumeImportWireReader::ResumeImportWireReader(const Json& value, const QString& context)
    : m_value(value)
{
    if (!value.is_object())
        fail(context + u" must be an object"_qs);
}

void ResumeImportWireReader::fail(const QString& message)
{
    // Later failures are often consequences of the first, so they never replace it.
    if (!m_failure)
        m_failure = message;
}

void ResumeImportWireReader::adopt(const Error& nested)
{
    // A format error passes on its bare message; other kinds of error give their full text form.
    const auto* format = dynamic_cast<const FormatException*>(nested.error.get());
    fail(format ? format->message() : nested.error->toString());
}

const Json* ResumeImportWireReader::present(const char* key) const
{
    // After a failed object check, reads still work and simply find nothing.
    if (!m_value.is_object())
        return nullptr;
    const auto found = m_value.find(key);
    return found == m_value.end() || found->is_null() ? nullptr : &*found;
}

bool ResumeImportWireReader::has(const char* key) const
{
    // Unlike present, a member whose value is null counts here.
    return m_value.is_object() && m_value.contains(key);
}

QString ResumeImportWireReader::requiredString(const char* key)
{
    const Json* value = present(key);
    if (!value || !value->is_string() || QString::fromStdString(value->get<std::string>()).trimmed().isEmpty()) {
        fail(keyText(key) + u" must be a non-empty string"_qs);
        return {};
    }
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QString> ResumeImportWireReader::optionalString(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->is_string() || QString::fromStdString(value->get<std::string>()).trimmed().isEmpty()) {
        fail(keyText(key) + u" must be a non-empty string when present"_qs);
        return std::nullopt;
    }
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> ResumeImportWireReader::integer(const Json& value, const char* key)
{
    // An unsigned value above the signed maximum would turn negative in qint64, so it falls
    // through to the failure below.
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<quint64>() > quint64(INT64_MAX)))
        return value.get<qint64>();
    // Whole numbers written as floats are accepted: 3.0 reads as 3, while 3.5 fails. The range
    // test must come before the cast, which is undefined for a double outside the 64-bit range.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is the first double past the 64-bit range.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9.223372036854775808e18
            && number < 9.223372036854775808e18)
            return static_cast<qint64>(number);
    }
    fail(keyText(key) + u" must be an integer"_qs);
    return std::nullopt;
}

qint64 ResumeImportWireReader::requiredPositive(const char* key)
{
    const Json* value = present(key);
    const auto number = value ? integer(*value, key) : std::nullopt;
    // A member of the wrong kind has already been recorded by integer, so only absence and range
    // are left to check. Both failures leave a number in the result: 0 when absent, the value
    // itself when below 1.
    if (!value)
        fail(keyText(key) + u" must be an integer"_qs);
    else if (number && *number < 1)
        fail(keyText(key) + u" must be positive"_qs);
    return number.value_or(0);
}

qint64 ResumeImportWireReader::requiredNonNegative(const char* key)
{
    const Json* value = present(key);
    const auto number = value ? integer(*value, key) : std::nullopt;
    if (!value)
        fail(keyText(key) + u" must be an integer"_qs);
    else if (number && *number < 0)
        fail(keyText(key) + u" must not be negative"_qs);
    return number.value_or(0);
}

std::optional<qint64> ResumeImportWireReader::optionalPositive(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    const auto number = integer(*value, key);
    // Zero is recorded as a failure but still returned, so a filled optional alone does not mean
    // the member was valid.
    if (number && *number < 1)
        fail(keyText(key) + u" must be positive when present"_qs);
    return number;
}

std::optional<qint64> ResumeImportWireReader::optionalNonNegative(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    const auto number = integer(*value, key);
    if (number && *number < 0)
        fail(keyText(key) + u" must not be negative when present"_qs);
    return number;
}

} // namespace vantoro
