/*
 * Holds the digit rules for the phone and code entries: what counts as complete, and what is kept
 * of typed text. Only ASCII 0-9 pass, so digits of other scripts are dropped.
 */
#include "sign_in_rules.h"

#include <algorithm>

namespace vantoro {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDigits(const QString& text, qsizetype minimum, qsizetype maximum)
{
    return text.size() >= minimum && text.size() <= maximum && std::ranges::all_of(text, isAsciiDigit);
}

} // namespace

bool isPhoneValid(const QString& text)
{
    return isDigits(text, 8, kPhoneMaxDigits);
}

bool validateSmsCode(const QString& text)
{
    return isDigits(text, kSmsCodeLength, kSmsCodeLength);
}

QString digitsOnly(const QString& text, qsizetype maxLength)
{
    QString digits;
    for (const QChar c : text) {
        if (digits.size() == maxLength)
            break;
        if (isAsciiDigit(c))
            digits.append(c);
    }
    return digits;
}

bool takeDigits(QString& entry, const QString& typed, qsizetype maxLength)
{
    QString digits = digitsOnly(typed, maxLength);
    // With a limit of 6 and 123456 held, typing 1234567 changes nothing, yet true is returned so
    // the field drops the 7.
    const bool refused = digits != typed;
    if (digits == entry && !refused)
        return false;
    entry = std::move(digits);
    return true;
}

} // namespace vantoro
