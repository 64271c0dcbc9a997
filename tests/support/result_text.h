#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro::test {

// The failure's text form, or "ok": one comparable value for tables of outcomes.
inline QString failureText(const Result<void>& result)
{
    return result.error() ? result.failure()->toString() : u"ok"_qs;
}

// One of the app's text constants as a QString.
inline QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

} // namespace vantoro::test
