/*
 * Strips the country prefix, then hides the middle of what remains.
 */
#include "ui/home/phone_mask.h"

namespace vantoro {

QString maskPhone(const QString& phone)
{
    constexpr qsizetype kShownAtStart = 3;
    constexpr qsizetype kShownAtEnd = 4;
    QString digits = phone;
    if (digits.startsWith(u"+86"))
        digits.remove(0, 3);
    else if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    // Shorter numbers stay whole, as the two shown ends would overlap. "+8612345678901" becomes
    // "123****8901".
    if (digits.size() < kShownAtStart + kShownAtEnd)
        return digits;
    return digits.left(kShownAtStart) + u"****"_qs + digits.right(kShownAtEnd);
}

} // namespace vantoro
