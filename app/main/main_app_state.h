#pragma once

#include "l10n/app_localizations.h"
#include "platform/audio/desktop_app_lifecycle.h"
#include "utils/desktop_url_launcher.h"
#include "utils/qml_dialog_presenter.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("routing/router.h")
Q_MOC_INCLUDE("utils/notification/flash_notification.h")

class QQmlEngine;

namespace vantoro {

class AppSettingsProvider;
class AuthRepository;
class DependencyScope;
class FlashNotificationManager;
class ResumeImportCoordinator;
class Router;

// The root view's state for the whole run: the app's router, the toast service it hosts
// above every page, the user's language and font scale applied to the whole window, and
// the session-expiry hooks that let an expired session end on the sign-in page.
class MainAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made at start-up")
    Q_PROPERTY(vantoro::Router* router READ router CONSTANT)
    Q_PROPERTY(vantoro::FlashNotificationManager* notifications READ notifications CONSTANT)

public:
    // Builds the router and shows its first location; the window shows the settings'
    // current values until they change.
    MainAppState(DependencyScope& scope, QQmlEngine& engine, QObject* parent = nullptr);
    // Takes its hooks out of the sign-in repository, which outlives it.
    ~MainAppState() override;
    MainAppState(const MainAppState&) = delete;
    MainAppState& operator=(const MainAppState&) = delete;
    MainAppState(MainAppState&&) = delete;
    MainAppState& operator=(MainAppState&&) = delete;

    // From the first frame on, an expired session shows its toast over `toastContext` and
    // goes to "/login"; before, it only signs the user out.
    void installSessionExpiryHooks(QObject* toastContext);
    // Keeps the resume imports in step with the signed-in account from the first frame on.
    void startResumeImportSync();
    // Dialogs asked for before the root item exists complete with nothing.
    void setDialogHost(QQuickItem& host);

    [[nodiscard]] Router* router() const { return m_router.get(); }
    [[nodiscard]] FlashNotificationManager* notifications() const { return &m_notifications; }
    // What shows dialogs over the window.
    [[nodiscard]] DialogPresenter& dialogs() { return m_dialogs; }
    // The language whose texts the window shows.
    [[nodiscard]] const QString& language() const { return m_localizations.language(); }

private:
    void applySettings();
    QCoro::Task<void> synchronizeResumeImportAuthentication();
    // Back in the foreground, the signed-in account's imports are looked up again.
    QCoro::Task<void> resumeImportsOnForeground();

    QQmlEngine& m_engine;
    AuthRepository& m_auth;
    AppSettingsProvider& m_settings;
    FlashNotificationManager& m_notifications;
    AppLocalizations m_localizations;
    DesktopUrlLauncher m_launcher;
    QmlDialogPresenter m_dialogs;
    // Before the router: its pages watch it.
    DesktopAppLifecycle m_lifecycle;
    std::unique_ptr<Router> m_router;
    QPointer<QObject> m_toastContext;
    ResumeImportCoordinator& m_resumeImports;
    bool m_resumeImportSyncStarted = false;
};

} // namespace vantoro
