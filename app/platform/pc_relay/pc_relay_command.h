#pragma once

#include <QString>

#include <optional>

namespace vantoro {

// A screenshot request of the paired phone.
struct PcRelayCommand {
    QString action{};
    std::optional<QString> requestId{};

    friend bool operator==(const PcRelayCommand&, const PcRelayCommand&) = default;
};

} // namespace vantoro
