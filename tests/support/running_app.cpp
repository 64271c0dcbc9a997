/*
 * Drives the app from test code by running the event loop until a condition holds or time runs
 * out. start() must come before show(), router() and the functions built on router(), since they
 * dereference the app it creates.
 */
#include "support/running_app.h"

#include "main/entry_points.h"
#include "main/main_app_state.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "support/run_task.h"

#include <QQuickItem>
#include <QTest>

namespace vantoro::test {

namespace {

constexpr int kWaitMs = 5000;

} // namespace

RunningApp::RunningApp() = default;

RunningApp::~RunningApp()
{
    // The app goes first, while the view and channels it was given still exist.
    m_app.reset();
}

void RunningApp::start(AppEnvironment environment)
{
    m_app = runTask(entry::main({m_view, m_channels.appSide()}, std::move(environment)));
}

bool RunningApp::show(QSize size)
{
    m_view.resize(size);
    m_view.show();
    return QTest::qWaitForWindowExposed(&m_view)
        && QTest::qWaitFor([this] { return m_app->firstFrameShown(); }, kWaitMs);
}

Router& RunningApp::router()
{
    return *m_app->state().router();
}

bool RunningApp::waitForPath(const QString& path)
{
    const bool arrived = QTest::qWaitFor([&] { return router().path() == path; }, kWaitMs);
    // The page stack's transition ends after the location changed; a window not shown has none.
    if (!arrived || !m_view.isExposed())
        return arrived;
    // Each wait has its own limit, so the two together can take about 10 seconds before giving
    // false.
    return QTest::qWaitFor(
        [this] {
            QQuickItem* stack = m_view.rootObject()->findChild<QQuickItem*>(u"rootRouteStack"_qs);
            // A stack that cannot be found counts as not settled.
            return stack && !stack->property("busy").toBool();
        },
        kWaitMs);
}

QString RunningApp::shownScreen()
{
    const RoutePage* page = router().currentPage();
    return page ? page->name() : QString();
}

} // namespace vantoro::test
