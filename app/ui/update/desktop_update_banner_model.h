#pragma once

#include "ui/update/desktop_update_banner_content.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class DesktopAutoUpdater;
class UrlLauncher;

// The update banner's view model: the self-update driver's state as banner content, and
// the banner's actions.
class DesktopUpdateBannerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that shows the banner")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(bool showLater READ showLater NOTIFY changed)

public:
    // The launcher is an app-wide service that outlives the banner.
    DesktopUpdateBannerModel(DesktopAutoUpdater& updater, DesktopUpdateOffer offer, UrlLauncher& launcher,
                             bool closable, QObject* parent = nullptr);

    [[nodiscard]] QString title() const { return m_content.title; }
    [[nodiscard]] QString subtitle() const { return m_content.subtitle; }
    [[nodiscard]] QString actionLabel() const { return m_content.actionLabel; }
    [[nodiscard]] bool showProgress() const { return m_content.showProgress; }
    [[nodiscard]] bool indeterminate() const { return m_content.indeterminate; }
    [[nodiscard]] double progress() const { return m_content.progress; }
    [[nodiscard]] bool isError() const { return m_content.isError; }
    [[nodiscard]] bool showLater() const { return m_content.showLater; }

    // After the banner's first frame: a check, unless one is under way or done.
    Q_INVOKABLE void start();
    // The button: the offer's page while nothing is under way, install when ready, check
    // again after a failure.
    Q_INVOKABLE void runAction();

signals:
    void changed();

private:
    void refresh();

    QPointer<DesktopAutoUpdater> m_updater;
    DesktopUpdateOffer m_offer;
    UrlLauncher& m_launcher;
    bool m_closable;
    DesktopUpdateBannerContent m_content;
};

} // namespace vantoro
