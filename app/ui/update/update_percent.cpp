/*
 * Rounds to the nearest whole percent, so 0.996 already reads "100%".
 */
#include "ui/update/update_percent.h"

#include <cmath>

namespace vantoro {

QString updatePercent(double progress)
{
    return QString::number(std::lround(progress * 100)) + u'%';
}

} // namespace vantoro
