/*
 * Turns requests for a location into changes of the page stacks. A go, push or refresh starts
 * navigate(), a coroutine that awaits the sign-in state, follows redirects and then hands over to
 * show(), which replaces or pushes pages and announces what changed. Pages pushed as a ready
 * PageRoute skip the redirects and carry no route state, so location() keeps naming the page
 * below. Navigations share one generation counter, so a later one cancels those still waiting. A
 * push is answered through a completer that travels with its page.
 */
#include "routing/router.h"

#include "data/repositories/auth/auth_repository.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/app_analytics_service.h"
#include "routing/route_error_model.h"
#include "routing/route_page.h"
#include "routing/route_stack.h"
#include "ui/core/navigation/route_extra_values.h"
#include "utils/detached.h"

#include <QCoroQml>
#include <QPointer>

namespace vantoro {

namespace {

// More than the app's own redirects ever need (two steps at most); beyond it a loop shows.
constexpr int kRedirectLimit = 5;

bool isSignInPage(const QString& path)
{
    return path == u"/login" || path == u"/login/code" || path == u"/landing";
}

bool showsLocation(const RoutePage* page, const QString& location)
{
    // A frame carries the same state as the first page built into it, so it must be ruled out or
    // it would pass for that page.
    return page && !page->nestedStack() && page->state() && page->state()->location == location;
}

QCoro::Task<QVariant> answerOf(Completer<QVariant> closed)
{
    // The completer is a by-value parameter and so stays alive in the coroutine frame until the
    // page answers.
    co_return co_await closed.future();
}

void registerQmlTasks()
{
    static const bool registered = [] {
        QCoro::Qml::registerTypes();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

Router::Router(RouteTable table, AuthRepository& auth, AnalyticsContextProvider& analyticsContext,
               AppAnalyticsService& analytics, QObject* parent)
    : PageNavigator(parent)
    , m_table(std::move(table))
    , m_auth(auth)
    , m_analyticsContext(analyticsContext)
    , m_analytics(analytics)
    , m_rootStack(new RouteStack(this))
{
    registerQmlTasks();
    connect(&m_auth, &AuthRepository::changed, this, &Router::refresh);
}

// As a QObject child the stack would otherwise be deleted in ~QObject, after the router's own
// members are destroyed.
Router::~Router()
{
    // Pages answer their pushers while the router is still whole.
    delete m_rootStack;
}

void Router::start()
{
    go(u"/"_qs);
}

void Router::go(const QString& location, const QVariant& extra)
{
    runDetached(this,
                navigate(Navigation{
                    .kind = NavigationKind::go, .location = location, .extra = route_extra::fromScript(extra)}));
}

QCoro::Task<QVariant> Router::pushLocation(QString location, QVariant extra)
{
    const Completer<QVariant> closed;
    runDetached(this,
                navigate(Navigation{.kind = NavigationKind::push,
                                    .location = std::move(location),
                                    .extra = std::move(extra),
                                    .closed = closed}));
    // This task ends when the page closes, not when it appears; a push that is overtaken ends with
    // an empty result.
    return answerOf(closed);
}

QCoro::QmlTask Router::push(const QString& location, const QVariant& extra)
{
    return pushLocation(location, route_extra::fromScript(extra));
}

void Router::pop(const QVariant& result)
{
    if (RouteStack* stack = poppableStack()) {
        stack->pop(result);
        announceChanges();
    }
}

QCoro::Task<QVariant> Router::push(PageRoute route)
{
    const Completer<QVariant> closed;
    m_rootStack->push(std::make_unique<RoutePage>(std::move(route), std::nullopt, true, closed));
    announceChanges();
    return answerOf(closed);
}

void Router::refresh()
{
    const RoutePage* page = currentPage();
    if (!page)
        return;
    // currentPage() returns only pages that have a state, so the dereferences below hold.
    runDetached(this,
                navigate(Navigation{.kind = NavigationKind::refresh,
                                    .location = page->state()->location,
                                    .extra = page->state()->extra}));
}

QString Router::location() const
{
    const RoutePage* page = currentPage();
    return page ? page->state()->location : QString();
}

QString Router::path() const
{
    const RoutePage* page = currentPage();
    return page ? page->state()->path : QString();
}

QCoro::Task<void> Router::navigate(Navigation navigation)
{
    // The newest navigation wins; one overtaken while it waited shows nothing.
    const quint64 generation = m_navigations.next();
    const QPointer<Router> self(this);
    RouteState state = RouteState::of(navigation.location, navigation.extra);
    for (int redirects = 0;; ++redirects) {
        const bool signedIn = co_await m_auth.isAuthenticated();
        // The router may be destroyed during the await, so `self` is tested before any member is
        // touched; either way a pusher still gets an empty answer.
        if (!self || !m_navigations.isCurrent(generation)) {
            navigation.closed.complete({});
            co_return;
        }
        const std::optional<QString> target = redirectOf(state, signedIn);
        if (!target) {
            show(navigation, state, redirects > 0);
            co_return;
        }
        // Five redirects are followed, at counts 0 to 4; a sixth target ends the loop with the
        // error page for the location first asked for, not for the last target.
        if (redirects == kRedirectLimit) {
            showUnknown(navigation, RouteState::of(navigation.location, navigation.extra));
            co_return;
        }
        state = RouteState::of(*target, navigation.extra);
    }
}

std::optional<QString> Router::redirectOf(const RouteState& state, bool signedIn) const
{
    const bool onSignInPage = isSignInPage(state.path);
    if (signedIn && onSignInPage)
        return u"/"_qs;
    if (!signedIn && !onSignInPage)
        return u"/landing"_qs;
    // Reached by signed-in users on ordinary pages and signed-out users on sign-in pages. An
    // unknown path has no guard and is accepted here; show() turns it into the error page.
    const Route* route = m_table.find(state.path);
    if (route && route->guard)
        return route->guard(state);
    return std::nullopt;
}

void Router::show(const Navigation& navigation, const RouteState& state, bool redirected)
{
    // The pages shown are already right: the screen did not change.
    if (navigation.kind == NavigationKind::refresh && !redirected)
        return;
    const Route* route = m_table.find(state.path);
    if (!route) {
        showUnknown(navigation, state);
        return;
    }
    if (navigation.kind == NavigationKind::push)
        pushTo(*route, state, navigation.closed);
    else
        goTo(*route, state);
    trackScreen(state.path);
    announceChanges();
}

void Router::goTo(const Route& route, const RouteState& state)
{
    RoutePage* first = m_rootStack->page(0);
    // For example, with root [frame [a, b], c], going to the location of a leaves root [frame [a]]
    // and gives a the new state; another shell location swaps the nested pages for one new page.
    if (route.place == RoutePlace::shell && first && first->nestedStack()) {
        // The shell's frame stays; only its own stack changes.
        m_rootStack->keep(1);
        RouteStack& nested = *first->nestedStack();
        if (RoutePage* shown = nested.page(0); showsLocation(shown, state.location)) {
            shown->setState(state);
            nested.keep(1);
        } else {
            nested.replaceAll(buildPage(route, state, {}));
        }
        return;
    }
    if (route.place == RoutePlace::shell) {
        m_rootStack->replaceAll(buildShellFrame(buildPage(route, state, {}), state));
        return;
    }
    if (showsLocation(first, state.location)) {
        first->setState(state);
        m_rootStack->keep(1);
        return;
    }
    m_rootStack->replaceAll(buildPage(route, state, {}));
}

void Router::pushTo(const Route& route, const RouteState& state, const Completer<QVariant>& closed)
{
    std::unique_ptr<RoutePage> page = buildPage(route, state, closed);
    if (route.place == RoutePlace::shell) {
        // Only a frame on top takes the page in; if another page covers the frame, the new page
        // gets a second frame above both.
        if (RoutePage* top = m_rootStack->top(); top && top->nestedStack()) {
            top->nestedStack()->push(std::move(page));
            return;
        }
        page = buildShellFrame(std::move(page), state);
    }
    m_rootStack->push(std::move(page));
}

void Router::showUnknown(const Navigation& navigation, const RouteState& state)
{
    // The page keeps the state, so location() reports the unknown location and a later refresh
    // checks it again.
    auto page = std::make_unique<RoutePage>(
        PageRoute{
            .name = u"RouteErrorPage"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/routing/RouteErrorPage.qml"_qs),
            .viewModel = std::make_unique<RouteErrorModel>(state.location, *this),
        },
        state, true, navigation.closed);
    if (navigation.kind == NavigationKind::push)
        m_rootStack->push(std::move(page));
    else
        m_rootStack->replaceAll(std::move(page));
    announceChanges();
}

std::unique_ptr<RoutePage> Router::buildPage(const Route& route, const RouteState& state, Completer<QVariant> closed)
{
    return std::make_unique<RoutePage>(route.build(state, *this), state, route.place == RoutePlace::top,
                                       std::move(closed));
}

std::unique_ptr<RoutePage> Router::buildShellFrame(std::unique_ptr<RoutePage> first, const RouteState& state)
{
    auto frame = std::make_unique<RoutePage>(m_table.shell(state, *this), state, false);
    // The nested stack must exist before the frame enters the root stack, because
    // initialProperties() hands it over only if it is there.
    frame->holdNestedStack().push(std::move(first));
    return frame;
}

void Router::trackScreen(const QString& path)
{
    // Read before updateRoute(), so that the event carries the screen being left; nothing is
    // reported when updateRoute() returns none.
    const std::optional<QString> previous = m_analyticsContext.screen();
    if (const std::optional<QString> screen = m_analyticsContext.updateRoute(path))
        runDetached(this, m_analytics.trackScreenViewed(previous, *screen));
}

RoutePage* Router::currentPage() const
{
    // Searches from the top down and passes over pages without a state: root [frame [a], c], where
    // c has no state, gives a. A frame's own state is not looked at.
    for (int index = m_rootStack->count() - 1; index >= 0; --index) {
        RoutePage* page = m_rootStack->page(index);
        if (const RouteStack* nested = page->nestedStack()) {
            for (int inner = nested->count() - 1; inner >= 0; --inner) {
                if (nested->page(inner)->state())
                    return nested->page(inner);
            }
        } else if (page->state()) {
            return page;
        }
    }
    return nullptr;
}

RouteStack* Router::poppableStack() const
{
    // Root [frame [a, b]] pops b, root [frame [a, b], c] pops c, and root [frame [a]] has nothing
    // to pop, so the last page stays.
    RoutePage* top = m_rootStack->top();
    if (top && top->nestedStack() && top->nestedStack()->count() > 1)
        return top->nestedStack();
    if (m_rootStack->count() > 1)
        return m_rootStack;
    return nullptr;
}

void Router::announceChanges()
{
    // The remembered value is set before the signal, so a handler that navigates and comes back
    // here compares with the new value and does not repeat it.
    if (const QString shown = location(); shown != m_announcedLocation) {
        m_announcedLocation = shown;
        emit locationChanged();
    }
    if (canPop() != m_announcedCanPop) {
        m_announcedCanPop = canPop();
        emit canPopChanged();
    }
}

} // namespace vantoro
