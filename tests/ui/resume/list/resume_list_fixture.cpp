/*
 * Sets up the resume list's model over scripted repositories and takes it down again in an order
 * that leaves no request waiting. The constructor prepares the answers the knowledge base needs,
 * open builds the models, and showRecords answers the first page of records, so a test calls them
 * in that order.
 */
#include "ui/resume/list/resume_list_fixture.h"

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "ui/resume/resume_analysis_views.h"
#include "ui/resume/resume_view_model.h"

#include <QCoreApplication>

namespace vantoro::test {

ResumeListFixture::ResumeListFixture()
{
    analyses.serve({});
    // Answers at once with empty data, so that tests of the list need not answer the knowledge
    // base's requests.
    knowledge.pages.respond = [](int) -> std::optional<Result<GetQaPairsResponse>> { return Ok{GetQaPairsResponse{}}; };
    knowledge.lists.respond
        = [](int) -> std::optional<Result<QList<KnowledgeImportBatch>>> { return Ok{QList<KnowledgeImportBatch>{}}; };
    navigator.go(u"/resumes"_qs, {});
}

ResumeListFixture::~ResumeListFixture()
{
    // Pages still shown close unanswered, as they do with their window.
    navigator.go(u"/"_qs, {});
    // The model goes before the waiting requests are failed, so those failures find no screen to
    // report to.
    model.reset();
    records.failEverythingWaiting();
    analyses.failWaiting();
}

void ResumeListFixture::open()
{
    // Built first because the list's model receives it as a plain pointer, and it must outlive
    // that model.
    knowledgeBase = std::make_unique<KnowledgeBasePanelModel>(
        KnowledgeBaseViewModels::make(knowledge, knowledgePreferences, clock),
        KnowledgeBaseItemActions::Services{.navigator = navigator,
                                           .dialogs = dialogs,
                                           .notifications = notifications,
                                           .analyticsContext = analyticsContext,
                                           .analytics = analytics},
        std::make_unique<ScriptedFileChooser>(), clock);
    model = std::make_unique<ResumeListScreenModel>(
        ResumeListScreenModel::Services{
            .navigator = navigator,
            .dialogs = dialogs,
            .notifications = notifications,
            .lifecycle = lifecycle,
            .files = files,
            .imports = *coordinator,
            .clock = clock,
            .statusActionView = appResumeAnalysisViews().statusAction,
            .knowledgeBasePanelView = QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/ResumeListKnowledgeBasePanel.qml"_qs),
            .knowledgeBase = knowledgeBase.get(),
        },
        std::make_unique<ResumeViewModel>(records, clock),
        std::make_unique<ResumeAnalysisSummaryCoordinator>(analyses, clock), presenter);
    QCoreApplication::processEvents();
}

void ResumeListFixture::showRecords(const QList<Thread>& shown, qint64 totalPages)
{
    // Fails unless a page request is waiting, so open must have run.
    ASSERT_TRUE(records.pages.answer(Ok{ListThreads{.totalPages = totalPages, .threads = shown}}));
    QCoreApplication::processEvents();
}

// The day is the id modulo 28 plus 1, which is valid in any month. Id 1 gives the 2nd and 27 the
// 28th, but 28 wraps to the 1st, so a higher id means a later date only up to 27.
Thread ResumeListFixture::record(int id, bool withDocument)
{
    Thread thread{.id = QString::number(id),
                  .title = u"简历 %1"_qs.arg(id),
                  .updatedAt = QDateTime(QDate(2026, 12, id % 28 + 1), QTime(9, 30))};
    if (withDocument)
        thread.resume = Resume{};
    return thread;
}

QStringList ResumeListFixture::errors() const
{
    return notifications.shown.filter(u"error: "_qs);
}

} // namespace vantoro::test
