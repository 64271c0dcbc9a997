/*
 * Ties one window to its services: the constructor builds the root view's state from the scope,
 * then loads the QML page with that state as its view model. A caller can await the first page,
 * within a time limit, before it shows the window. The first drawn frame sets off the work held
 * back until then: stored settings, session-expiry hooks and resume import sync. Teardown reverses
 * construction, since the page uses the state and the state uses the scope.
 */
#include "main/main_app_instance.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "config/dependency_scope.h"
#include "main/main_app_state.h"
#include "routing/router.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/deadline.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcMainAppInstance, "MainAppInstance")

MainAppInstance::MainAppInstance(QQuickView& view, std::unique_ptr<DependencyScope> scope)
    : m_view(view)
    , m_scope(std::move(scope))
    , m_state(std::make_unique<MainAppState>(*m_scope, *view.engine()))
{
    connect(&m_view, &QQuickWindow::frameSwapped, this, &MainAppInstance::afterFirstFrame, Qt::SingleShotConnection);
    // Qt.quit() from the window's keys ends the program.
    connect(m_view.engine(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.engine()->addImportPath(u"qrc:/qt/qml"_qs);
    // Must come before `setSource`, because the view hands these properties to the root object
    // while creating it.
    m_view.setInitialProperties({{u"viewModel"_qs, QVariant::fromValue(m_state.get())}});
    m_view.setSource(QUrl(u"qrc:/qt/qml/Vantoro/main/MainApp.qml"_qs));
    if (auto* root = qobject_cast<QQuickItem*>(m_view.rootObject()))
        m_state->setDialogHost(*root);
}

MainAppInstance::~MainAppInstance()
{
    // An empty source destroys the root item while its `viewModel` still exists, so no binding
    // reads a dead state.
    m_view.setSource(QUrl());
    m_state.reset();
    m_scope.reset();
}

QCoro::Task<void> MainAppInstance::firstPageShown()
{
    Router& router = *m_state->router();
    if (router.currentPage())
        co_return;
    Completer<bool> shown;
    const QMetaObject::Connection connection
        = connect(&router, &Router::locationChanged, this, [shown]() mutable { shown.complete(true); });
    co_await awaitWithDeadline(shown, m_scope->get<Clock>(), kFirstPageWait, false);
    // After a timeout the router may still signal later, so the connection is taken out by hand.
    disconnect(connection);
}

void MainAppInstance::afterFirstFrame()
{
    // The frame was drawn with the settings' defaults; the stored ones follow it.
    if (const auto loaded = m_scope->get<AppSettingsProvider>().initialize(); loaded.error())
        qCWarning(lcMainAppInstance).noquote()
            << "The stored app settings cannot be read:" << loaded.error()->error->toString();
    m_state->installSessionExpiryHooks(m_view.rootObject());
    m_state->startResumeImportSync();
    m_firstFrameShown = true;
}

} // namespace vantoro
