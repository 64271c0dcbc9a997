#pragma once

#include <QString>

namespace vantoro {

// The longest phone number the phone box takes, in digits.
inline constexpr qsizetype kPhoneMaxDigits = 13;
// The length of an SMS code.
inline constexpr qsizetype kSmsCodeLength = 6;

// 8 to 13 digits 0-9 and nothing else: a number the service takes after a dial code.
[[nodiscard]] bool isPhoneValid(const QString& text);
// Exactly six digits 0-9.
[[nodiscard]] bool validateSmsCode(const QString& text);
// What a digits-only entry keeps of typed or pasted text: its digits 0-9, at most `maxLength`.
[[nodiscard]] QString digitsOnly(const QString& text, qsizetype maxLength);
// Takes typed or pasted text into a digits-only entry that holds `entry`. True when the
// entry must be shown anew: its digits changed, or the text had something refused.
[[nodiscard]] bool takeDigits(QString& entry, const QString& typed, qsizetype maxLength);

} // namespace vantoro
