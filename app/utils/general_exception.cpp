/*
 * Carries one message and adds the prefix only when the text is asked for.
 */
#include "utils/general_exception.h"

namespace vantoro {

GeneralException::GeneralException(QString message)
    : m_message(std::move(message))
{
}

QString GeneralException::toString() const
{
    return u"Exception: "_qs + m_message;
}

} // namespace vantoro
