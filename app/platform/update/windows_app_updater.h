#pragma once

#include "domain/models/app_update/app_update_decision.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace vantoro {

inline namespace windows_update_enums {
Q_NAMESPACE

enum class WindowsUpdatePhase { idle, downloading, verifying, readyToInstall, installing, failed };
enum class WindowsUpdateErrorKind { checksumMismatch, invalidArtifactMetadata, download, launch };
Q_ENUM_NS(WindowsUpdatePhase)
Q_ENUM_NS(WindowsUpdateErrorKind)
} // namespace windows_update_enums

struct WindowsUpdateState {
    WindowsUpdatePhase phase = WindowsUpdatePhase::idle;
    double progress = 0;
    std::optional<WindowsUpdateErrorKind> errorKind{};

    friend bool operator==(const WindowsUpdateState&, const WindowsUpdateState&) = default;
};

size_t qHash(const WindowsUpdateState& state, size_t seed = 0) noexcept;

// The Windows edition's installer download. This program is not that edition: its steps
// complete at once without effect, and the state stays as `reset` leaves it.
class WindowsAppUpdater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const WindowsUpdateState& state() const { return m_state; }

    // Back to idle; nothing is ever under way in this program.
    void reset();
    virtual QCoro::Task<void> download(AppUpdateDecision decision);
    virtual QCoro::Task<void> install();

signals:
    void stateChanged();

protected:
    // Where the edition's steps report how far they are.
    void setState(const WindowsUpdateState& state);

private:
    WindowsUpdateState m_state;
};

} // namespace vantoro
