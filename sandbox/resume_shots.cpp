/*
 * Leads the app through the resume list's dialogs, an opened resume, the section editors and two
 * imports, saving a picture at each stop. The steps share one tour object and build on each other:
 * opening the resume records its content and section titles, which the editor pages are then
 * filled with. Dialogs are closed with Esc before the next one opens. The window's width decides
 * whether the editors are also drawn as dialogs and which button closes the resume. During imports
 * the virtual clock is moved along with real time, as the app would otherwise not poll for
 * progress.
 */
#include "resume_shots.h"

#include "application/resume_import/resume_import_coordinator.h"
#include "config/dependency_scope.h"
#include "data/repositories/resume/resume_repository.h"
#include "main/main_app_instance.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/shown_items.h"
#include "support/shown_resume_workspace.h"
#include "support/virtual_clock.h"
#include "ui/core/layout/app_layout.h"
#include "ui/resume/list/resume_list_route_host.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/resume_thread_list_model.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/view/resume_view_controller.h"
#include "ui/resume/workspace/resume_workspace.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <optional>
#include <vector>

namespace vantoro::sandbox {

namespace {

using namespace std::chrono_literals;

const QString kListPath = u"/resumes"_qs;
const QString kImportPath = u"/resumes/upload"_qs;
// Time for a page or dialog to open and what it loads to arrive from the sandbox.
constexpr int kResumeSettleMs = 400;
// The longest an import of the samples takes at the tour's pace.
constexpr int kResumeImportMs = 30'000;
// How much of the streamed document the preview's picture waits for.
constexpr qsizetype kPreviewShownFrom = 400;

class ResumeTour {
public:
    ResumeTour(test::RunningApp& app, test::VirtualClock& clock, QString sampleFolder, const ShotSink& sink)
        : m_app(app)
        , m_clock(clock)
        , m_samples(std::move(sampleFolder))
        , m_sink(sink)
    {
    }

    // Runs on the early returns of run() too. The task in m_importScreen is destroyed only after
    // this body, so it outlasts the navigation that closes its page.
    ~ResumeTour()
    {
        // Back to the start page, which closes the pages pushed over it.
        m_app.router().go(u"/"_qs);
        static_cast<void>(m_app.waitForPath(u"/"_qs));
    }

    ResumeTour(const ResumeTour&) = delete;
    ResumeTour& operator=(const ResumeTour&) = delete;

    void run()
    {
        ResumeListScreenModel* screen = openList();
        if (!screen)
            return;
        const QString resumeId = firstResumeId(*screen);
        // Everything after this needs an existing resume, so an empty list ends the tour.
        if (resumeId.isEmpty())
            return m_sink.fail(u"the sandbox listed no resume"_qs);
        shootListDialogs(*screen, resumeId);
        // Must come before the editor pages, as it fills m_titles and m_resume for them.
        shootDetail(*screen, resumeId);
        shootEditorPages(resumeId);
        shootImports();
    }

private:
    // A window exactly at the breakpoint counts as wide.
    [[nodiscard]] bool wide() const { return m_app.view().width() >= AppLayout::expandedFrom; }

    ResumeListScreenModel* openList()
    {
        Router& router = m_app.router();
        router.go(kListPath);
        auto* host = m_app.waitForPath(kListPath)
            ? qobject_cast<ResumeListRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        // The null check comes first so that the wait does not touch a missing host. Waiting for
        // the first page is what lets firstResumeId() take an empty model to mean that there are
        // no resumes.
        if (!host || !QTest::qWaitFor([&] { return host->screen()->resumes()->isFirstPageLoaded(); })) {
            m_sink.fail(kListPath + u" did not load"_qs);
            return nullptr;
        }
        return host->screen();
    }

    // Empty when the list has no rows, which run() reports.
    static QString firstResumeId(ResumeListScreenModel& screen)
    {
        ResumeThreadListModel& threads = *screen.resumes()->threads();
        return threads.rowCount() > 0 ? threads.data(threads.index(0), ResumeThreadListModel::IdRole).toString()
                                      : QString();
    }

    // For screens that come to rest. Pictures of an import in motion go to the sink directly,
    // without the extra wait.
    void settleAndSave(const QString& name)
    {
        QTest::qWait(kResumeSettleMs);
        m_sink.save(name);
    }

    // Waits after the key so that the dialog has closed before the next one opens.
    void escape()
    {
        QTest::keyClick(&m_app.view(), Qt::Key_Escape);
        QTest::qWait(kResumeSettleMs);
    }

    // The add choices (a sheet on narrow windows), then rename and delete, each left with Esc.
    void shootListDialogs(ResumeListScreenModel& screen, const QString& resumeId)
    {
        screen.addResume();
        settleAndSave(u"resumes-add.png"_qs);
        escape();
        screen.renameResume(resumeId, firstResumeTitle(screen));
        settleAndSave(u"resumes-rename.png"_qs);
        escape();
        // Esc leaves the question unanswered, so the resume is still there for shootDetail().
        screen.deleteResume(resumeId);
        settleAndSave(u"resumes-delete.png"_qs);
        escape();
    }

    // Reads row 0 without checking for it, since run() has already stopped on an empty list. It is
    // the same row that gave the resume's id, so title and id belong together.
    static QString firstResumeTitle(ResumeListScreenModel& screen)
    {
        ResumeThreadListModel& threads = *screen.resumes()->threads();
        return threads.data(threads.index(0), ResumeThreadListModel::TitleRole).toString();
    }

    ResumeWorkspace* shownWorkspace() { return test::shownResumeWorkspace(m_app.view()); }

    // The resume opened on both tabs, its editors' dialogs where the window is wide, and the
    // question a save the sandbox refuses asks when the user leaves.
    void shootDetail(ResumeListScreenModel& screen, const QString& resumeId)
    {
        screen.openResume(resumeId);
        ResumeWorkspace* workspace = nullptr;
        // The condition also stores the workspace it finds, so the pointer is set whenever the
        // wait succeeds.
        if (!QTest::qWaitFor([&] { return (workspace = shownWorkspace()) != nullptr; }))
            return m_sink.fail(u"the resume did not open"_qs);
        settleAndSave(u"resumes-detail.png"_qs);
        // The order is fixed: shootEditorPages() reads these by position, 0 for personal info up
        // to 3 for projects.
        m_titles = {workspace->controller()->personalInfoTitle(), workspace->controller()->experienceTitle(),
                    workspace->controller()->educationTitle(), workspace->controller()->projectsTitle()};
        // Narrow windows get their editors from shootEditorPages() alone.
        if (wide())
            shootEditorDialogs(*workspace->controller(), test::shownResumeLayout(m_app.view()));
        workspace->selectTab(ResumeWorkspaceTab::Analysis);
        settleAndSave(u"resumes-detail-analysis.png"_qs);
        // Back to the content tab, so that the question about the refused save is drawn over the
        // resume itself.
        workspace->selectTab(ResumeWorkspaceTab::Content);
        shootSaveGate(*workspace, resumeId);
    }

    void shootEditorDialogs(ResumeViewController& controller, ResumeViewLayout::Value layout)
    {
        controller.editPersonalInfo(layout);
        settleAndSave(u"resumes-dialog-personal-info.png"_qs);
        escape();
        controller.editExperience(layout);
        settleAndSave(u"resumes-dialog-experience.png"_qs);
        escape();
        controller.editCustomSection(layout, 0);
        settleAndSave(u"resumes-dialog-custom-section.png"_qs);
        escape();
    }

    // A name the sandbox refuses to save, then the way out of the resume: it asks, and stays
    // until a save went through.
    void shootSaveGate(ResumeWorkspace& workspace, const QString& resumeId)
    {
        ResumeViewModel& resumes = workspace.dependencies().resumes;
        // Copied before the name is changed: the copy restores the resume below and later fills
        // the editor pages. It is set even when the sandbox then takes the save, so those pages
        // can still be drawn.
        m_resume = workspace.thread().resume.value_or(Resume{});
        Resume refused = *m_resume;
        refused.personalInfo.name += u" [fail]"_qs;
        if (!saved(resumes, resumeId, refused).error())
            return m_sink.fail(u"the sandbox took a save it should refuse"_qs);
        // The wide panel has a close button of its own, while the narrow screen is left by the app
        // bar's back button.
        const QString close = wide() ? u"resumeDetailClose"_qs : u"globalAppBarBack"_qs;
        if (!test::clickShown(m_app.view(), close))
            return m_sink.fail(u"the resume's way out was not shown"_qs);
        settleAndSave(u"resumes-save-gate.png"_qs);
        // Dismisses the question and keeps the resume open, which the second click on the way out
        // below relies on.
        escape();
        // The refused save holds the next edit until it is retried, which stores the resume as it was.
        static_cast<void>(saved(resumes, resumeId, *m_resume));
        // The order counts: the way out is clicked only once the retry went through, as it would
        // otherwise ask again. The wait then proves that the workspace is really gone.
        if (test::runTask(resumes.retryResumeSave(resumeId)).error() || !test::clickShown(m_app.view(), close)
            || !QTest::qWaitFor([&] { return shownWorkspace() == nullptr; }))
            m_sink.fail(u"the resume did not close once its save went through"_qs);
    }

    // Runs the save to its end before returning, so callers can act on its error at once.
    static Result<void> saved(ResumeViewModel& resumes, const QString& resumeId, const Resume& resume)
    {
        auto save = resumes.updateResume().execute(resumeId, resume);
        return test::runTask(std::move(save));
    }

    // Each editor as the page a narrow window pushes, over the list, left unchanged.
    void shootEditorPages(const QString& resumeId)
    {
        // Empty when the resume did not open. As m_titles is filled before m_resume, a resume here
        // also means that all four titles are present.
        if (!m_resume)
            return m_sink.fail(u"no resume was read for the editor pages of "_qs + resumeId);
        const Resume& resume = *m_resume;
        const QList<ResumeCustomSectionItem> custom = resume.customSections.value_or(QList<ResumeCustomSectionItem>{});
        // The first part names both the route and the picture: "experience" opens
        // /resumes/editor/experience and is saved as resumes-editor-experience.png. Sections the
        // resume lacks are passed as empty lists, and custom.value(0) gives an empty section where
        // there is none, so each editor gets the arguments it expects.
        const std::pair<QString, QVariantMap> pages[] = {
            {u"personal-info"_qs,
             {{u"personalInfo"_qs, QVariant::fromValue(resume.personalInfo)}, {u"sectionTitle"_qs, m_titles.at(0)}}},
            {u"experience"_qs,
             {{u"experiences"_qs,
               QVariant::fromValue(resume.professionalExperience.value_or(QList<ResumeExperienceItem>{}))},
              {u"sectionTitle"_qs, m_titles.at(1)}}},
            {u"education"_qs,
             {{u"educationList"_qs, QVariant::fromValue(resume.education.value_or(QList<ResumeEducationItem>{}))},
              {u"sectionTitle"_qs, m_titles.at(2)}}},
            {u"project"_qs,
             {{u"projects"_qs, QVariant::fromValue(resume.projects.value_or(QList<ResumeProjectItem>{}))},
              {u"sectionTitle"_qs, m_titles.at(3)}}},
            {u"custom-section"_qs,
             {{u"isNew"_qs, true}, {u"section"_qs, QVariant::fromValue(ResumeCustomSectionItem{})}}},
            {u"custom-section-existing"_qs,
             {{u"isNew"_qs, false}, {u"section"_qs, QVariant::fromValue(custom.value(0))}}},
        };
        Router& router = m_app.router();
        for (const auto& [page, extra] : pages) {
            const QString location = u"/resumes/editor/"_qs + page;
            // Held until the end of this round, so the task outlives the page it belongs to.
            std::optional<QCoro::Task<QVariant>> pushed(router.pushLocation(location, extra));
            if (!m_app.waitForPath(location)) {
                m_sink.fail(location + u" did not show"_qs);
                continue;
            }
            settleAndSave(u"resumes-editor-"_qs + page + u".png"_qs);
            router.pop();
            // Lets the list come back before the next editor is pushed. A timeout is not reported
            // here, as the next page's own wait shows whether the tour can go on.
            static_cast<void>(m_app.waitForPath(kListPath));
        }
    }

    // The sample that succeeds in the list's strip and on the import screen, uploading and with
    // its preview streaming in; then the one the sandbox fails, on the import screen.
    void shootImports()
    {
        // The strip belongs to the list, so the list has to be the current page again.
        ResumeListScreenModel* screen = openList();
        if (!screen)
            return;
        auto& imports = m_app.app().scope().get<ResumeImportCoordinator>();
        // The returned id ties everything together: the strip's item name, the session and the
        // import screen's query all use it.
        const QString requestId = imports.beginImport(QDir(m_samples).filePath(u"resume.pdf"_qs));
        if (!waitWhileTimeRuns([&] { return test::shownItem(m_app.view(), u"resume-import-"_qs + requestId); }))
            return m_sink.fail(u"the import did not show in the strip"_qs);
        settleAndSave(u"resumes-import-strip.png"_qs);

        openImportScreen(requestId);
        m_sink.save(u"resumes-upload.png"_qs);
        // The session is fetched anew on each check and may be missing. A preview of 399
        // characters keeps waiting, one of 400 is enough.
        if (!waitWhileTimeRuns([&] {
                const auto session = imports.sessionForRequest(requestId);
                return session && session->previewText().size() >= kPreviewShownFrom;
            }))
            return m_sink.fail(u"the import's preview did not stream in"_qs);
        m_sink.save(u"resumes-upload-preview.png"_qs);
        // Lets the first import end before the second begins; running out of time here is not
        // reported.
        static_cast<void>(waitWhileTimeRuns([&] { return imports.sessionForRequest(requestId)->isTerminal(); }));

        const QString failing = imports.beginImport(QDir(m_samples).filePath(u"resume-fail.pdf"_qs));
        openImportScreen(failing);
        // Only the failed phase ends the wait, so an import that succeeded would run into the time
        // limit and be reported.
        if (!waitWhileTimeRuns([&] {
                const auto session = imports.sessionForRequest(failing);
                return session && session->phase() == ResumeImportClientPhase::failed;
            }))
            return m_sink.fail(u"the sandbox's failing sample did not fail"_qs);
        settleAndSave(u"resumes-upload-failed.png"_qs);
        // The next language's list starts as the sandbox did: without the strip or the import.
        if (const auto imported = imports.sessionForRequest(requestId); imported && !imported->resumeId().isEmpty())
            static_cast<void>(
                test::runTask(m_app.app().scope().get<ResumeRepository>().deleteResume(imported->resumeId())));
        // Opened after the deletion so that the list loads without the imported resume. Dismissing
        // both requests then clears the strip; if the list does not open, openList() has already
        // reported it.
        if ((screen = openList()))
            for (const QString& id : {requestId, failing})
                screen->dismissImport(id);
    }

    void openImportScreen(const QString& requestId)
    {
        QUrlQuery query;
        query.addQueryItem(u"request_id"_qs, requestId);
        // Replaces the task of an earlier import screen, so one is held at a time. The query
        // carries the request id, while the wait below names the path alone.
        m_importScreen.emplace(m_app.router().pushLocation(kImportPath + u'?' + query.toString()));
        if (!m_app.waitForPath(kImportPath))
            m_sink.fail(kImportPath + u" did not show"_qs);
    }

    // Waits while the app's clock follows the real one, so the import's polls go out.
    bool waitWhileTimeRuns(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                // Fifty checks move the app on by one second. The limit below counts real
                // milliseconds, not the app's time.
                m_clock.advance(20ms);
                return condition();
            },
            kResumeImportMs);
    }

    test::RunningApp& m_app;
    test::VirtualClock& m_clock;
    const QString m_samples;
    const ShotSink& m_sink;
    // Read when the resume opened, for the editor pages.
    std::optional<Resume> m_resume;
    // Section titles in the order personal info, experience, education, projects.
    QStringList m_titles;
    std::optional<QCoro::Task<QVariant>> m_importScreen;
};

} // namespace

void shootResumes(test::RunningApp& app, test::VirtualClock& clock, const QString& sampleFolder, const ShotSink& sink)
{
    // The temporary tour ends with this statement, and its destructor leads the app back to the
    // start page.
    ResumeTour(app, clock, sampleFolder, sink).run();
}

} // namespace vantoro::sandbox
