#pragma once

#include "data/repositories/auth/auth_repository_impl.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/api/auth_api_service.h"
#include "l10n/app_localizations.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "routing/router.h"
#include "support/app_route_services.h"
#include "support/recording_analytics.h"
#include "support/run_task.h"
#include "ui/core/platform/app_platform.h"
#include "ui/home/view_models/interview_home_screen_model.h"
#include "ui/home/view_models/interview_home_view_model.h"
#include "ui/qml_window.h"
#include "utils/notification/toast_queue.h"
#include "utils/qml_dialog_presenter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

// The app's pages as the root view shows them, in an offscreen window: the router over
// the app's routes and its page stack, signed in as the fake service's account, dialogs
// over the window and toasts drawn above everything.
class HomeUiFixture : public ::testing::Test {
protected:
    HomeUiFixture()
    {
        const QString tokenKey = QString::fromUtf16(PreferencesService::kTokenKey);
        EXPECT_TRUE(runTask(m_services.credentials.write(tokenKey, m_services.accountRoutes.token)).ok());
    }

    ~HomeUiFixture() override
    {
        // Pages go before the services they were made with. The window draws once more
        // without them, so the scene graph lets go of their textures.
        if (m_window) {
            m_window->load(u"Item {}"_qs);
            m_window->settle();
        }
        m_window.reset();
        // Dialogs that went with the window answer their callers.
        QCoreApplication::sendPostedEvents();
        m_router.reset();
    }
    HomeUiFixture(const HomeUiFixture&) = delete;
    HomeUiFixture& operator=(const HomeUiFixture&) = delete;
    HomeUiFixture(HomeUiFixture&&) = delete;
    HomeUiFixture& operator=(HomeUiFixture&&) = delete;

    // Shows "/" in a window of that size and language.
    void show(QSize size, const QString& language = u"en"_qs, AppPlatformFlags flags = AppPlatformFlags::desktop())
    {
        ASSERT_TRUE(m_services.settings.setLocale(AppLocale::parse(language)).ok());
        m_platform.emplace(flags);
        m_window.emplace(size);
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(language), m_window->engine()));
        m_presenter.emplace(m_window->engine(), *m_window->window().contentItem());
        m_router.emplace(appRoutes(m_services.context(*m_platform, m_auth, *m_presenter)), m_auth, m_analyticsContext,
                         m_analytics);
        m_router->start();
        ASSERT_TRUE(eventually([this] { return m_router->location() == u"/"; }));
        QQuickItem* root = m_window->load(uR"(
            Item {
                id: root
                required property Router router
                required property FlashNotificationManager notifications
                RouteStackView {
                    anchors.fill: parent
                    animated: false
                    routeStack: root.router.rootStack
                }
                NotificationHost {
                    manager: root.notifications
                }
            })"_qs,
                                          {{u"router"_qs, QVariant::fromValue(&*m_router)},
                                           {u"notifications"_qs, QVariant::fromValue(&m_services.notifications)}});
        ASSERT_NE(root, nullptr);
        settleLoads();
    }

    // The home page shown, once its start loads have come back.
    void settleLoads()
    {
        m_window->settle();
        ASSERT_TRUE(eventually([this] {
            const InterviewHomeScreenModel* model = homeModel();
            if (!model)
                return false;
            const InterviewHomeViewModel* home = model->home();
            return home->fetchUserProfile()->result() && home->getVersionAndActivityInfo()->result()
                && home->checkAppUpdate()->result();
        }));
        m_window->settle();
    }

    [[nodiscard]] InterviewHomeScreenModel* homeModel() const
    {
        const RoutePage* page = m_router->currentPage();
        return page ? qobject_cast<InterviewHomeScreenModel*>(page->viewModel()) : nullptr;
    }

    [[nodiscard]] QQuickItem* find(const QString& name) const { return m_window->find<QQuickItem>(name); }
    // The visible item of that name, when there is one.
    [[nodiscard]] QQuickItem* visible(const QString& name)
    {
        m_window->settle();
        return m_window->findShown(name);
    }
    // Whether the dialog of that name is open; dialogs are popups, not items.
    [[nodiscard]] bool dialogOpen(const QString& name)
    {
        m_window->settle();
        const QObject* dialog = m_window->find<QObject>(name);
        return dialog && dialog->property("opened").toBool();
    }
    [[nodiscard]] QString textOf(const QString& name)
    {
        return visible(name) ? visible(name)->property("text").toString() : QString();
    }
    void click(const QString& name)
    {
        QQuickItem* item = visible(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        m_window->click(item);
        m_window->settle();
    }
    void tapOutside()
    {
        QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(4, 4));
        m_window->settle();
    }

    // The device has this much interview time; the rating prompt is due from 45 minutes on.
    void useFor(qint64 minutes)
    {
        ASSERT_TRUE(m_services.preferences.set(UserRatingRepository::kInterviewDurationMinutesKey, minutes).ok());
    }

    [[nodiscard]] QStringList toasts(bool errors)
    {
        QStringList messages;
        ToastQueue* queue = m_services.notifications.toasts();
        for (int row = 0; row < queue->rowCount(); ++row) {
            const QModelIndex index = queue->index(row);
            if (index.data(ToastQueue::IsErrorRole).toBool() == errors)
                messages.append(index.data(ToastQueue::MessageRole).toString());
        }
        return messages;
    }

    [[nodiscard]] static bool eventually(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, 5000);
    }

    AppRouteServices m_services;
    AuthApiImpl m_authApi{m_services.api.client};
    RecordingAnalytics m_analytics;
    AuthRepositoryImpl m_auth{m_authApi, m_services.preferencesService, m_services.api.client, m_services.identity,
                              m_analytics};
    AnalyticsContextProvider m_analyticsContext;
    AppLocalizations m_texts;
    std::optional<AppPlatform> m_platform;
    std::optional<QmlWindow> m_window;
    std::optional<QmlDialogPresenter> m_presenter;
    std::optional<Router> m_router;
};

} // namespace vantoro::test
