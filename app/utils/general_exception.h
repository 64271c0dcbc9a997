#pragma once

#include "utils/exception.h"

namespace vantoro {

// A failure that is only a message, shown as "Exception: " + message.
class GeneralException final : public Exception {
public:
    explicit GeneralException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

} // namespace vantoro
