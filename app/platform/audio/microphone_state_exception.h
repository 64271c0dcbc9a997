#pragma once

#include "utils/exception.h"

namespace vantoro {

// The microphone's capture was asked for something its state does not allow, or ended up in
// a state it cannot go on from.
class MicrophoneStateException final : public Exception {
public:
    explicit MicrophoneStateException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_message;
};

} // namespace vantoro
