/*
 * Carries the seconds left and puts them into an English message, such as "Cooldown active, please
 * wait 5 seconds."
 */
#include "ui/interview/cooldown_active_exception.h"

namespace vantoro {

CooldownActiveException::CooldownActiveException(int secondsLeft)
    : m_secondsLeft(secondsLeft)
{
}

QString CooldownActiveException::toString() const
{
    return u"Cooldown active, please wait "_qs + QString::number(m_secondsLeft) + u" seconds."_qs;
}

} // namespace vantoro
