#pragma once

#include "utils/format_error.h"
#include "utils/json.h"

#include <QString>

#include <optional>

namespace vantoro {

// The strict reading rules of the resume import's replies. Each rule that breaks records its
// message; only the first is kept, so a reader lists its steps in order and then fails as a
// whole with the first broken rule's message.
class ResumeImportWireReader {
public:
    // The object rule: `value` must be an object, else "<context> must be an object".
    ResumeImportWireReader(const Json& value, const QString& context);

    [[nodiscard]] bool failed() const { return m_failure.has_value(); }
    void fail(const QString& message);

    // The member, or nothing when it is absent or null.
    [[nodiscard]] const Json* present(const char* key) const;
    [[nodiscard]] bool has(const char* key) const;

    // Non-empty after trimming; the untrimmed text is kept.
    QString requiredString(const char* key);
    std::optional<QString> optionalString(const char* key);
    qint64 requiredPositive(const char* key);
    qint64 requiredNonNegative(const char* key);
    std::optional<qint64> optionalPositive(const char* key);
    std::optional<qint64> optionalNonNegative(const char* key);

    // Adopts the first failure of a nested reader.
    void adopt(const Error& nested);

    template<typename T>
    [[nodiscard]] Result<T> finish(T value) const
    {
        if (m_failure)
            return formatError(*m_failure);
        return Ok<T>{std::move(value)};
    }

private:
    std::optional<qint64> integer(const Json& value, const char* key);

    const Json& m_value;
    std::optional<QString> m_failure;
};

} // namespace vantoro
