#pragma once

#include "utils/exception.h"

namespace vantoro {

// The host could not capture the screen; `message` is for the user.
class DesktopScreenshotException final : public Exception {
public:
    DesktopScreenshotException(QString code, QString message);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    // "DesktopScreenshotException(" + code + "): " + message.
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
    QString m_message;
};

} // namespace vantoro
