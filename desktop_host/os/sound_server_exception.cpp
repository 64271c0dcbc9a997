/*
 * Holds the texts of the sound failures: one repeats a given reason, the other is fixed.
 */
#include "sound_server_exception.h"

namespace vantoro::host {

SoundServerException::SoundServerException(QString reason)
    : m_reason(std::move(reason))
{
}

QString SoundFormatException::toString() const
{
    return u"The sound server records in another format than asked"_qs;
}

} // namespace vantoro::host
