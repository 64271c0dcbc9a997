#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "ui/update/app_update_choice.h"
#include "ui/update/app_updaters.h"
#include "ui/update/desktop_update_banner_model.h"
#include "ui/update/installer_update_body.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace vantoro {

class UrlLauncher;

// The update dialog's view model. Where the program updates itself, the body is the
// self-update banner; where it downloads its own installer, the release's message with the
// installer's steps; otherwise the release's message with "Update now", which hands the
// release's https page to the browser. A forced dialog cannot be closed; when its
// self-update failed, it offers that page beside the banner's "Retry".
class AppUpdateDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showAppUpdateDialog or the screen that shows the dialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool forced READ forced CONSTANT)
    Q_PROPERTY(bool showsBanner READ showsBanner CONSTANT)
    Q_PROPERTY(vantoro::DesktopUpdateBannerModel* banner READ banner CONSTANT)
    Q_PROPERTY(vantoro::InstallerUpdateBody* installer READ installer CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(bool showsCancel READ showsCancel CONSTANT)
    Q_PROPERTY(bool showsUpdateNow READ showsUpdateNow CONSTANT)
    Q_PROPERTY(bool offersDownloadPage READ offersDownloadPage NOTIFY changed)
    Q_PROPERTY(bool hasActions READ hasActions NOTIFY changed)

public:
    AppUpdateDialogModel(AppUpdateDecision decision, AppUpdaters updaters, UrlLauncher& launcher,
                         QObject* parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] bool forced() const { return m_forced; }
    [[nodiscard]] bool showsBanner() const { return m_banner != nullptr; }
    [[nodiscard]] DesktopUpdateBannerModel* banner() const { return m_banner; }
    [[nodiscard]] InstallerUpdateBody* installer() const { return m_installer; }
    [[nodiscard]] QString message() const { return m_decision.messageBody; }
    [[nodiscard]] QString versionLine() const;
    [[nodiscard]] bool showsCancel() const { return !m_forced && showsPlain(); }
    [[nodiscard]] bool showsUpdateNow() const { return showsPlain(); }
    [[nodiscard]] bool offersDownloadPage() const { return m_offersDownloadPage; }
    [[nodiscard]] bool hasActions() const;
    // Set once the dialog has closed.
    [[nodiscard]] std::optional<AppUpdateChoice::Value> choice() const { return m_choice; }

    // The plain body's button: a forced dialog opens the page and stays, another closes to
    // open it.
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void openDownloadPage();
    // "Cancel" and "Later": only close, the updater keeps its state.
    Q_INVOKABLE void later();
    // The dialog closed with `result` (true: update); the first call counts.
    Q_INVOKABLE void finish(const QVariant& result);

signals:
    void changed();
    void closeRequested(bool result);
    void finished(vantoro::AppUpdateChoice::Value choice);

private:
    [[nodiscard]] bool showsPlain() const { return !m_banner && !m_installer; }
    void followUpdater();
    void openPage();

    AppUpdateDecision m_decision;
    std::optional<QUrl> m_page;
    bool m_forced;
    UrlLauncher& m_launcher;
    QPointer<DesktopAutoUpdater> m_updater;
    DesktopUpdateBannerModel* m_banner = nullptr;
    InstallerUpdateBody* m_installer = nullptr;
    bool m_offersDownloadPage = false;
    std::optional<AppUpdateChoice::Value> m_choice;
};

} // namespace vantoro
