/*
 * Builds the job-description analysis pages, which share one QML page and one host type and differ
 * in their starting mode and actions. The general page reads its arguments from the route, while
 * the settings' picker has fixed ones. Moving between the dashboard and its sub-pages is done by
 * pushing the same route again with another mode, and a picked attachment leaves a page as the
 * result of its pop.
 */
#include "routing/jd_analysis_routes.h"

#include "routing/app_routes.h"
#include "routing/jd_analysis_route_extra.h"
#include "routing/router.h"
#include "ui/jd_analysis/jd_analysis_route_host.h"
#include "utils/detached.h"

#include <QUrl>

namespace vantoro {

namespace {

QUrl jdAnalysisRoutePage()
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/jd_analysis/views/JdAnalysisRoutePage.qml"_qs);
}

JdAnalysisRouteHost::Services hostServices(const AppRouteContext& context, Router& router)
{
    return {.repository = context.jdAnalyses,
            .clock = context.clock,
            .dialogs = context.dialogs,
            .preferences = context.preferences,
            .notifications = context.notifications,
            .navigator = router,
            .platform = context.platform};
}

// The create and detail pages are pages of their own, pushed with the same picking flag.
std::function<void(JdAnalysisCompactMode, std::optional<qint64>)> pushPage(Router& router, bool pick)
{
    // The router is captured by reference and must outlive the returned function; the flag is
    // copied.
    return [&router, pick](JdAnalysisCompactMode mode, std::optional<qint64> attemptId) {
        // The mode goes into both the address and the extra, but the picking flag travels in the
        // extra alone, so a push without it would open an ordinary page.
        const QVariant extra
            = QVariant::fromValue(JdAnalysisRouteExtra{.pickForCurrentInterviewSettings = pick, .compactMode = mode});
        runDetached(&router, router.pushLocation(jdAnalysisLocation(mode, attemptId), extra));
    };
}

JdAnalysisScreenModel::Actions jdAnalysisActions(const JdAnalysisRouteArguments& arguments, Router& router)
{
    // Both actions below copy this function, so they do not depend on this local.
    const auto push = pushPage(router, arguments.extra.pickForCurrentInterviewSettings);
    JdAnalysisScreenModel::Actions actions{
        .createNew = [push] { push(JdAnalysisCompactMode::create, std::nullopt); },
        .openAttempt = [push](qint64 attemptId) { push(JdAnalysisCompactMode::detail, attemptId); },
    };
    // The dashboard gets no back action, as it is the page the others return to.
    if (arguments.mode != JdAnalysisCompactMode::dashboard) {
        // A sub-page opened directly by its address may have nothing beneath it, so the fallback
        // goes to the dashboard instead of popping.
        actions.back = [&router] {
            if (router.canPop())
                router.pop();
            else
                router.go(u"/jd-analysis"_qs);
        };
    }
    // The pick actions are set only when the page was opened for picking. Choosing pops with the
    // attachment as the result, cancelling pops without one.
    if (arguments.extra.pickForCurrentInterviewSettings) {
        actions.pickAttachment
            = [&router](const InterviewJdAttachment& attachment) { router.pop(QVariant::fromValue(attachment)); };
        actions.cancelPick = [&router] { router.pop(); };
    }
    return actions;
}

} // namespace

PageBuilder jdAnalysisPage(const AppRouteContext& context)
{
    return [context](const RouteState& state, Router& router) {
        const JdAnalysisRouteArguments arguments = jdAnalysisRouteArguments(state);
        return PageRoute{
            .name = u"JdAnalysisScreen"_qs,
            .page = jdAnalysisRoutePage(),
            .viewModel
            = std::make_unique<JdAnalysisRouteHost>(hostServices(context, router), arguments.initialAttemptId,
                                                    arguments.mode, jdAnalysisActions(arguments, router)),
        };
    };
}

PageBuilder interviewJdPickerPage(const AppRouteContext& context)
{
    return [context](const RouteState& /*state*/, Router& router) {
        // Every exit pops without asking canPop(), so this page has to be pushed on top of another
        // one. Only the pick carries a result; back and cancel end the same way. The actions that
        // open further pages are not set here.
        JdAnalysisScreenModel::Actions actions{
            .back = [&router] { router.pop(); },
            .pickAttachment
            = [&router](const InterviewJdAttachment& attachment) { router.pop(QVariant::fromValue(attachment)); },
            .cancelPick = [&router] { router.pop(); },
        };
        // Starts in create mode with no attempt whatever the address says, since the route state
        // is not read.
        return PageRoute{
            .name = u"JdAnalysisScreen"_qs,
            .page = jdAnalysisRoutePage(),
            .viewModel = std::make_unique<JdAnalysisRouteHost>(hostServices(context, router), std::nullopt,
                                                               JdAnalysisCompactMode::create, std::move(actions)),
        };
    };
}

} // namespace vantoro
