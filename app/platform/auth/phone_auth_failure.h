/*
 * Describes a failed sign-in by a code and a message, both set at construction. It compares by
 * value, and with `qHash` beside the equality it can serve as a key in Qt's hash containers.
 */
#pragma once

#include "utils/exception.h"

namespace vantoro {

// The one-tap phone sign-in could not yield a token.
class PhoneAuthFailure final : public Exception {
public:
    PhoneAuthFailure(QString code, QString message);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

    friend bool operator==(const PhoneAuthFailure& a, const PhoneAuthFailure& b)
    {
        return a.m_code == b.m_code && a.m_message == b.m_message;
    }

private:
    QString m_code;
    QString m_message;
};

size_t qHash(const PhoneAuthFailure& failure, size_t seed = 0) noexcept;

} // namespace vantoro
