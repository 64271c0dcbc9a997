/*
 * Builds the printable text of two basic failures, each a fixed prefix followed by the stored
 * message.
 */
#include "utils/exception.h"

namespace vantoro {

FormatException::FormatException(QString message, QString source)
    : m_message(std::move(message))
    , m_source(std::move(source))
{
}

QString FormatException::toString() const
{
    // Message "bad" alone reads "FormatException: bad"; with source "x" it reads "FormatException:
    // bad (source: x)".
    if (m_source.isEmpty())
        return u"FormatException: "_qs + m_message;
    return u"FormatException: "_qs + m_message + u" (source: "_qs + m_source + u')';
}

StorageException::StorageException(QString message)
    : m_message(std::move(message))
{
}

QString StorageException::toString() const
{
    return u"StorageException: "_qs + m_message;
}

} // namespace vantoro
