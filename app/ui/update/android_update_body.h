#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "ui/update/installer_update_body.h"

#include <QPointer>

namespace vantoro {

class AndroidAppUpdater;

// The Android edition's update body: it starts over when it is made, and its button downloads
// the package and opens the system's installer.
class AndroidUpdateBody final : public InstallerUpdateBody {
    Q_OBJECT

public:
    // The updater is the process's own and outlives the body.
    AndroidUpdateBody(AndroidAppUpdater& updater, AppUpdateDecision decision, bool forced, QObject* parent = nullptr);

    // "Update now" while nothing is under way, "Retry" at the installer or after a failure.
    void runAction() override;

private:
    void refresh();

    QPointer<AndroidAppUpdater> m_updater;
    AppUpdateDecision m_decision;
    bool m_forced;
};

} // namespace vantoro
