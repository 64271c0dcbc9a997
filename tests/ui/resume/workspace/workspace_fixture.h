/*
 * Assembles a resume workspace for tests from real view models and scripted surroundings. The
 * resume view model and the analysis view model share one clock, and the analysis also takes its
 * save state from the resume view model, so a save scripted in a test is seen by both. Tests
 * script the repositories first, then call makeWorkspace(), and afterwards answer the waiting
 * calls and read the recorders. The destructor closes what a test left open, in an order that
 * matters.
 */
#pragma once

#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/services/preferences_service.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/printers.h"
#include "support/recording_analytics.h"
#include "support/scripted_app_lifecycle.h"
#include "support/scripted_dialog_presenter.h"
#include "support/virtual_clock.h"
#include "ui/interview/copilot_entry_actions.h"
#include "ui/resume/resume_analysis_views.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/scripted_resume_repository.h"
#include "ui/resume/workspace/resume_workspace.h"
#include "ui/resume_analysis/analysis_attempts.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "ui/resume_analysis/scripted_resume_analysis_repository.h"
#include "utils/fake_navigation.h"
#include "workspace_section_editors.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vantoro::test {

// Keeps the resume each interview was asked to start with.
class RecordingCopilotEntryActions final : public CopilotEntryActions {
public:
    void startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment,
                        std::optional<QString> pendingResumeId) override
    {
        // The workspace hands over a resume only, so a job attachment arriving here fails the
        // test.
        EXPECT_FALSE(pendingJdAttachment);
        // A start without a resume is kept as "(none)", so it can't be mistaken for no start at
        // all.
        interviews.append(pendingResumeId.value_or(u"(none)"_qs));
    }
    void startWrittenTest() override { ADD_FAILURE() << "a resume never starts a written test"; }

    QStringList interviews;
};

// One resume record's workspace over the real resume and analysis view models, both on
// scripted services, with scripted dialogs, section editors and foreground, and a navigator
// that only keeps what is pushed.
class WorkspaceFixture : public ::testing::Test {
protected:
    using AttemptStatus = ResumeAnalysisAttemptStatus;

    WorkspaceFixture()
    {
        // These defaults answer at once: two tiers, an empty attempt list, and a succeeded detail
        // for whichever id is asked. A test overrides them before it builds its workspace.
        analyses.configs.respond = [](const ScriptedResumeAnalysisRepository::NoArgument&) {
            return std::optional(
                Result<ResumeAnalysisConfig>(Ok{ResumeAnalysisConfig{.tiers = {{u"general"_qs}, {u"good"_qs}}}}));
        };
        analyses.serve({});
        analyses.details.respond = [](const qint64& id) {
            return std::optional(Result<ResumeAnalysisAttemptDetail>(Ok{analysisDetail(id, AttemptStatus::succeeded)}));
        };
    }
    ~WorkspaceFixture() override
    {
        // Pushed pages answer their pushers, so no frame is left waiting.
        while (navigator.canPop())
            navigator.pop({});
        // The resume view model goes first, so failing the calls still waiting does not run its
        // handling of them during teardown. Workspaces are locals of the test bodies and are
        // already gone here, which matters because they are built on *resumes.
        resumes.reset();
        repository.failEverythingWaiting();
        analyses.failWaiting();
    }

    // The resume side names the record by text and the analysis helpers by number; both come from
    // kResume, so they mean the same resume.
    [[nodiscard]] static QString recordId() { return QString::number(kResume); }

    [[nodiscard]] static Thread record(qint64 id = kResume, const QString& title = u"产品经理简历"_qs)
    {
        return Thread{.id = QString::number(id),
                      .title = title,
                      .updatedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 30)),
                      .resume = document(u"林晓"_qs)};
    }

    // A document told apart by its owner's name.
    [[nodiscard]] static Resume document(const QString& name)
    {
        Resume resume;
        resume.personalInfo.name = name;
        return resume;
    }

    [[nodiscard]] std::unique_ptr<ResumeAnalysisViewModel> makeAnalysis(qint64 resumeId = kResume)
    {
        // Each start gets the same request id "request", so tests on this fixture can't tell two
        // starts apart by it.
        return std::make_unique<ResumeAnalysisViewModel>(
            ResumeAnalysisViewModel::Dependencies{.analytics = analytics,
                                                  .pendingCreates = store,
                                                  .repository = analyses,
                                                  .saves = *resumes,
                                                  .clock = clock,
                                                  .newRequestId = [] { return u"request"_qs; }},
            QString::number(resumeId));
    }

    [[nodiscard]] ResumeWorkspace::Dependencies dependencies()
    {
        return {.resumes = *resumes,
                .dialogs = dialogs,
                .navigator = navigator,
                .copilot = copilot,
                .lifecycle = lifecycle,
                .analysisViews = appResumeAnalysisViews(),
                .editors = &editors};
    }

    [[nodiscard]] std::unique_ptr<ResumeWorkspace> makeWorkspace(ResumeWorkspaceTab::Value tab
                                                                 = ResumeWorkspaceTab::Content)
    {
        // The local keeps the record alive while its document is dereferenced; record() always
        // fills in that document. Each call makes a new analysis view model, while the resume view
        // model is shared between workspaces.
        const Thread shown = record();
        return std::make_unique<ResumeWorkspace>(dependencies(), shown, *shown.resume, makeAnalysis(), tab);
    }

    // Leaves the record with a failed save of `name`'s document.
    void failSave(const QString& name)
    {
        // The save waits in the repository until the next line refuses it. The failed state is
        // kept by the resume view model, so this works before or after a workspace is made. A
        // failing ASSERT leaves only this helper, and the calling test goes on.
        static_cast<void>(resumes->updateResume().execute(recordId(), document(name)));
        repository.saves.answer(Error{makeFailure<StorageException>(u"the service refused the save"_qs)});
        ASSERT_EQ(resumes->saveStatusFor(recordId()), ResumeSaveStatus::error);
    }

    // Members are built in this order, and later ones take earlier ones: the clock and repository
    // come before resumes, and both stores before preferenceService and then store. Reordering
    // them would hand out objects not yet constructed.
    VirtualClock clock;
    ScriptedResumeRepository repository;
    // Held by pointer so that the destructor can drop it before the other members.
    std::unique_ptr<ResumeViewModel> resumes = std::make_unique<ResumeViewModel>(repository, clock);

    RecordingAnalytics analytics;
    MemoryPreferenceStore preferences;
    MemoryCredentialStore credentials;
    PreferencesService preferenceService{preferences, credentials};
    PreferencesResumeAnalysisPendingCreateStore store{preferenceService};
    ScriptedResumeAnalysisRepository analyses;

    ScriptedDialogPresenter dialogs;
    FakePageNavigator navigator;
    RecordingCopilotEntryActions copilot;
    ScriptedAppLifecycle lifecycle;
    WorkspaceSectionEditors editors;
};

} // namespace vantoro::test
