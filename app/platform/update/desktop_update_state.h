#pragma once

#include <QString>

#include <optional>

namespace vantoro {

enum class DesktopUpdatePhase { idle, checking, downloading, extracting, readyToInstall, installing, installed, error };

// "DesktopUpdatePhase." + the value's name.
[[nodiscard]] QString describe(DesktopUpdatePhase phase);

// Where the desktop program's self-update stands.
struct DesktopUpdateState {
    DesktopUpdatePhase phase = DesktopUpdatePhase::idle;
    double progress = 0; // 0 to 1
    std::optional<QString> version{};
    std::optional<QString> errorMessage{};

    [[nodiscard]] static DesktopUpdateState idle() { return {}; }
    [[nodiscard]] static DesktopUpdateState failed(QString message);

    // The failure text always stays: it is shown only in the error phase.
    [[nodiscard]] DesktopUpdateState copyWith(DesktopUpdatePhase newPhase, std::optional<double> newProgress = {},
                                              std::optional<QString> newVersion = {}) const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const DesktopUpdateState&, const DesktopUpdateState&) = default;
};

size_t qHash(const DesktopUpdateState& state, size_t seed = 0) noexcept;

} // namespace vantoro
