#include "sound_server_exception.h"

namespace vantoro::host {

SoundServerException::SoundServerException(QString reason)
    : m_reason(std::move(reason))
{
}

} // namespace vantoro::host
