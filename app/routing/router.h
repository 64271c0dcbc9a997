#pragma once

#include "routing/route_table.h"
#include "utils/completer.h"
#include "utils/generation.h"
#include "utils/page_navigator.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

Q_MOC_INCLUDE("routing/route_stack.h")

namespace vantoro {

class AnalyticsContextProvider;
class AppAnalyticsService;
class AuthRepository;
class RoutePage;
class RouteStack;

// The app's one table of locations and its page stacks. Every navigation first passes the
// sign-in redirect (signed-out users go to "/landing", signed-in users leave the sign-in
// pages for "/") and then the route's own guard; a redirected location starts over, at most
// five times. The location finally shown is reported to analytics as a screen.
class Router : public PageNavigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made at start-up")
    Q_PROPERTY(vantoro::RouteStack* rootStack READ rootStack CONSTANT)

public:
    // Runs the redirects again, for the location shown, whenever `auth` changes.
    Router(RouteTable table, AuthRepository& auth, AnalyticsContextProvider& analyticsContext,
           AppAnalyticsService& analytics, QObject* parent = nullptr);
    ~Router() override;
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;
    Router(Router&&) = delete;
    Router& operator=(Router&&) = delete;

    // Shows the first location, "/", wherever the redirects send it.
    void start();

    void go(const QString& location, const QVariant& extra = {}) override;
    [[nodiscard]] QCoro::Task<QVariant> pushLocation(QString location, QVariant extra = {}) override;
    // `pushLocation` for QML: `router.push(location, extra).then(result => ...)`.
    Q_INVOKABLE QCoro::QmlTask push(const QString& location, const QVariant& extra = {});
    // Closes the top page of the innermost stack that has more than one.
    void pop(const QVariant& result = {}) override;
    [[nodiscard]] QCoro::Task<QVariant> push(PageRoute route) override;
    void refresh();

    [[nodiscard]] RouteStack* rootStack() const { return m_rootStack; }
    [[nodiscard]] QString location() const override;
    [[nodiscard]] QString path() const override;
    [[nodiscard]] bool canPop() const override { return poppableStack() != nullptr; }
    // The top page that has a location: inside the shell's frame, its own top page.
    [[nodiscard]] RoutePage* currentPage() const;

    // Every location the app knows, for tools that walk them.
    [[nodiscard]] const RouteTable& table() const { return m_table; }
    // Where pages pushed outside the table report their screens.
    [[nodiscard]] AnalyticsContextProvider& analyticsContext() const { return m_analyticsContext; }
    [[nodiscard]] AppAnalyticsService& analytics() const { return m_analytics; }

private:
    enum class NavigationKind { go, push, refresh };
    struct Navigation {
        NavigationKind kind = NavigationKind::go;
        QString location{};
        QVariant extra{};
        // Answers a push.
        Completer<QVariant> closed{};
    };

    QCoro::Task<void> navigate(Navigation navigation);
    [[nodiscard]] std::optional<QString> redirectOf(const RouteState& state, bool signedIn) const;
    void show(const Navigation& navigation, const RouteState& state, bool redirected);
    void goTo(const Route& route, const RouteState& state);
    void pushTo(const Route& route, const RouteState& state, const Completer<QVariant>& closed);
    void showUnknown(const Navigation& navigation, const RouteState& state);
    [[nodiscard]] std::unique_ptr<RoutePage> buildPage(const Route& route, const RouteState& state,
                                                       Completer<QVariant> closed);
    [[nodiscard]] std::unique_ptr<RoutePage> buildShellFrame(std::unique_ptr<RoutePage> first, const RouteState& state);
    void trackScreen(const QString& path);
    [[nodiscard]] RouteStack* poppableStack() const;
    void announceChanges();

    RouteTable m_table;
    AuthRepository& m_auth;
    AnalyticsContextProvider& m_analyticsContext;
    AppAnalyticsService& m_analytics;
    RouteStack* m_rootStack;
    Generation m_navigations;
    QString m_announcedLocation;
    bool m_announcedCanPop = false;
};

} // namespace vantoro
