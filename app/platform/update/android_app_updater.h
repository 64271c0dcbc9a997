#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "utils/describe.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace vantoro {

inline namespace android_update_enums {
Q_NAMESPACE

enum class AndroidUpdatePhase { idle, downloading, verifying, openingInstaller, failed };
enum class AndroidUpdateErrorKind { checksumMismatch, download, generic, permissionDenied };
Q_ENUM_NS(AndroidUpdatePhase)
Q_ENUM_NS(AndroidUpdateErrorKind)
} // namespace android_update_enums

struct AndroidUpdateState {
    AndroidUpdatePhase phase = AndroidUpdatePhase::idle;
    double progress = 0;
    std::optional<AndroidUpdateErrorKind> errorKind{};

    [[nodiscard]] QString toString() const;
    friend bool operator==(const AndroidUpdateState&, const AndroidUpdateState&) = default;
};

// The Android edition's package download. This program is not that edition: its steps
// complete at once without effect.
class AndroidAppUpdater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] const AndroidUpdateState& state() const { return m_state; }

    // Back to idle; nothing is ever under way in this program.
    void reset();
    virtual QCoro::Task<void> downloadAndInstall(AppUpdateDecision decision);

signals:
    void stateChanged();

protected:
    // Where the edition's steps report how far they are.
    void setState(const AndroidUpdateState& state);

private:
    AndroidUpdateState m_state;
};

} // namespace vantoro
