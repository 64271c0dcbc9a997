/*
 * Assembles the resume list page from many parts that refer to one another. Dialogs and navigation
 * are first wrapped in objects made for this visit, and the parts are given those wrappers instead
 * of the app's dialogs and the router. The parts go into a bundle in order of need, and the route
 * host receives the bundle together with a function that makes the screen model from it. All parts
 * work on the same resume view model, which the screen model finally owns.
 */
#include "routing/resume_list_route.h"

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "config/build_settings.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/ui/dialog_file_chooser.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/resume/editors/routed_resume_section_editors.h"
#include "ui/resume/list/covering_page_navigator.h"
#include "ui/resume/list/resume_list_route_host.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/list/routed_resume_detail_presenter.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "utils/scoped_dialog_presenter.h"
#include "utils/web_address.h"

#include <QUrl>

namespace vantoro {

PageBuilder resumeListPage(const AppRouteContext& context)
{
    return [context](const RouteState& /*state*/, Router& router) {
        auto resumes = std::make_unique<ResumeViewModel>(context.resumes, context.clock);
        // References to the pointees are taken before the owning pointers are moved away. A move
        // hands over the pointer and leaves the object where it is, so these references stay
        // valid.
        ResumeViewModel& shared = *resumes;
        auto dialogs = std::make_unique<ScopedDialogPresenter>(context.dialogs);
        ScopedDialogPresenter& scoped = *dialogs;
        auto navigator = std::make_unique<CoveringPageNavigator>(router);
        CoveringPageNavigator& pages = *navigator;
        // The presenter and the knowledge base start as null because they are filled in below,
        // once the parts they use exist.
        ResumeListRouteHost::Parts parts{
            .dialogs = std::move(dialogs),
            .pages = std::move(navigator),
            .copilot = std::make_unique<CopilotEntryActionsImpl>(pages, scoped, context.platform),
            .editors = std::make_unique<RoutedResumeSectionEditors>(pages, scoped),
            .avatars = std::make_unique<ResumeAvatarLoader>(context.copilot.httpClients,
                                                            isLoopbackHost(context.build.serviceBaseUrl.host())),
            .files = std::make_unique<DialogFileChooser>(scoped, context.preferences),
            .presenter = nullptr,
            .knowledgeBase = nullptr,
        };
        // Needs the copilot actions, editors and avatars already stored in the bundle. It gets
        // them as references and plain pointers without owning them, so they must live at least as
        // long as the presenter.
        parts.presenter = std::make_unique<RoutedResumeDetailPresenter>(RoutedResumeDetailPresenter::Services{
            .workspace =
                {
                    .resumes = shared,
                    .dialogs = scoped,
                    .navigator = pages,
                    .copilot = *parts.copilot,
                    .lifecycle = context.lifecycle,
                    .analysisViews = context.resumeAnalysisViews,
                    .editors = parts.editors.get(),
                    .avatars = parts.avatars.get(),
                },
            .pages = pages,
            .notifications = context.notifications,
            .analyticsContext = router.analyticsContext(),
            .analytics = router.analytics(),
            .analysisPendingCreates = context.resumeAnalysisPendingCreates,
            .analyses = context.resumeAnalyses,
            .clock = context.clock,
        });
        // Has its own file chooser, separate from the one in the bundle, though both show their
        // dialogs through the same scoped presenter.
        parts.knowledgeBase = std::make_unique<KnowledgeBasePanelModel>(
            KnowledgeBaseViewModels::make(context.knowledge, context.preferences, context.clock),
            KnowledgeBaseItemActions::Services{
                .navigator = pages,
                .dialogs = scoped,
                .notifications = context.notifications,
                .analyticsContext = router.analyticsContext(),
                .analytics = router.analytics(),
            },
            std::make_unique<DialogFileChooser>(scoped, context.preferences), context.clock);
        // The function refers to the context and to a local pointer, so the host must call it
        // before this build returns. It may run only once, as it moves the resume view model out,
        // and a second call would pass on a null pointer. It reads the parts from the bundle it is
        // handed, since by then the local pointers to them are empty.
        auto makeScreen = [&context, &resumes](ResumeListRouteHost::Parts& made) {
            return std::make_unique<ResumeListScreenModel>(
                ResumeListScreenModel::Services{
                    .navigator = *made.pages,
                    .dialogs = *made.dialogs,
                    .notifications = context.notifications,
                    .lifecycle = context.lifecycle,
                    .files = *made.files,
                    .imports = context.resumeImports,
                    .clock = context.clock,
                    .statusActionView = context.resumeAnalysisViews.statusAction,
                    .knowledgeBasePanelView = context.knowledgeBasePanelView,
                    .knowledgeBase = made.knowledgeBase.get(),
                },
                std::move(resumes),
                std::make_unique<ResumeAnalysisSummaryCoordinator>(context.resumeAnalyses, context.clock),
                *made.presenter);
        };
        // Moving the bundle moves the pointers only, so the references the parts hold to each
        // other remain correct inside the host.
        return PageRoute{
            .name = u"ResumeListScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/ResumeListRoutePage.qml"_qs),
            .viewModel = std::make_unique<ResumeListRouteHost>(std::move(parts), makeScreen),
        };
    };
}

} // namespace vantoro
