#pragma once

#include "utils/coded_exception.h"

namespace vantoro::host {

// A failed screenshot as the app is told of it: a snake_case `code` and a `message` for the
// user (Chinese, like every text of the host).
class ScreenshotError final : public CodedException {
public:
    ScreenshotError(QString code, QString message)
        : CodedException(u"ScreenshotError"_qs, std::move(code), std::move(message))
    {
    }
};

} // namespace vantoro::host
