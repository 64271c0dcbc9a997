#pragma once

#include "utils/coded_exception.h"

namespace vantoro {

// The host could not capture the screen; `message` is for the user.
class DesktopScreenshotException final : public CodedException {
public:
    DesktopScreenshotException(QString code, QString message)
        : CodedException(u"DesktopScreenshotException"_qs, std::move(code), std::move(message))
    {
    }
};

} // namespace vantoro
