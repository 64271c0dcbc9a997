#pragma once

#include <QString>

namespace vantoro {

// A channel, method or key name declared as a UTF-16 constant.
inline QString channelText(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

} // namespace vantoro
