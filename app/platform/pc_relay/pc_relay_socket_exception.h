#pragma once

#include "utils/exception.h"

#include <QString>

namespace vantoro {

// The relay could not listen: no local network address, or no port to bind.
class PcRelaySocketException final : public Exception {
public:
    explicit PcRelaySocketException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

} // namespace vantoro
