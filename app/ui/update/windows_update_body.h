#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "ui/update/installer_update_body.h"

#include <QPointer>

namespace vantoro {

class WindowsAppUpdater;

// The Windows edition's update body. A forced one starts over and downloads by itself; an
// optional one shows where the updater stands.
class WindowsUpdateBody final : public InstallerUpdateBody {
    Q_OBJECT

public:
    // The updater is the process's own and outlives the body.
    WindowsUpdateBody(WindowsAppUpdater& updater, AppUpdateDecision decision, bool forced, QObject* parent = nullptr);

    void start() override;
    // Install once the package is ready; after a failure, launch again when the launch failed,
    // otherwise download again.
    void runAction() override;

private:
    void refresh();

    QPointer<WindowsAppUpdater> m_updater;
    AppUpdateDecision m_decision;
    bool m_forced;
};

} // namespace vantoro
