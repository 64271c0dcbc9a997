#pragma once

#include "utils/exception.h"

namespace vantoro::host {

// A failed screenshot as the app is told of it: a snake_case `code` and a `message` for the
// user (Chinese, like every text of the host).
class ScreenshotError final : public Exception {
public:
    ScreenshotError(QString code, QString message);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
    QString m_message;
};

} // namespace vantoro::host
