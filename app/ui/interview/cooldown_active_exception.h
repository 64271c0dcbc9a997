#pragma once

#include "utils/exception.h"

namespace vantoro {

// A typed question asked again before the wait between two questions is over.
class CooldownActiveException final : public Exception {
public:
    explicit CooldownActiveException(int secondsLeft);

    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }
    [[nodiscard]] QString toString() const override;

private:
    int m_secondsLeft;
};

} // namespace vantoro
