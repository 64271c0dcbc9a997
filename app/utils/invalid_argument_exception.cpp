/*
 * Joins name, message and rejected value into one text: "mode", "unknown" and "x" read `Invalid
 * argument (mode): unknown: "x"`.
 */
#include "utils/invalid_argument_exception.h"

namespace vantoro {

InvalidArgumentException::InvalidArgumentException(QString name, QString message, QString invalidValue)
    : m_name(std::move(name))
    , m_message(std::move(message))
    , m_invalidValue(std::move(invalidValue))
{
}

QString InvalidArgumentException::toString() const
{
    return u"Invalid argument ("_qs + m_name + u"): "_qs + m_message + u": \""_qs + m_invalidValue + u'"';
}

} // namespace vantoro
