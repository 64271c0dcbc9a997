#pragma once

#include "utils/exception.h"

namespace vantoro {

// The desktop refused the phone, or answered in a way it cannot use.
class PcRelayClientException final : public Exception {
public:
    PcRelayClientException(QString code, QString message);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    // "PcRelayClientException(" + code + "): " + message.
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
    QString m_message;
};

} // namespace vantoro
