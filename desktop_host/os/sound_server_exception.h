#pragma once

#include "utils/exception.h"

namespace vantoro::host {

// A failure of the sound server; its text is the server's own reason, with no device names.
class SoundServerException final : public Exception {
public:
    explicit SoundServerException(QString reason);

    [[nodiscard]] QString toString() const override { return m_reason; }

private:
    QString m_reason;
};

// The server opened a stream in another sample format than the one asked for, so its samples
// cannot be read.
class SoundFormatException final : public Exception {
public:
    [[nodiscard]] QString toString() const override;
};

} // namespace vantoro::host
