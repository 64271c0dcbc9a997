#pragma once

#include "utils/describe.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace desktop_update_state_enums {
Q_NAMESPACE

enum class DesktopUpdatePhase { idle, checking, downloading, extracting, readyToInstall, installing, installed, error };
Q_ENUM_NS(DesktopUpdatePhase)
} // namespace desktop_update_state_enums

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
