#pragma once

#include "utils/exception.h"

namespace vantoro {

// A failure a peer names with a snake_case code, with a message for the user; shown as
// "<kind>(<code>): <message>".
class CodedException : public Exception {
public:
    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

protected:
    CodedException(QString kind, QString code, QString message);

private:
    QString m_kind;
    QString m_code;
    QString m_message;
};

} // namespace vantoro
