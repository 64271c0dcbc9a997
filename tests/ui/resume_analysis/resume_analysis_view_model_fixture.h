/*
 * Builds the analysis view model for tests over in-memory and scripted dependencies. The
 * constructor installs responders that read config, listed and details at the moment of a call, so
 * a test steers later answers by changing those fields. make() then wires a model to the shared
 * parts. Models made in one test use the same clock, repository and counters, so call indexes run
 * on from one model to the next.
 */
#pragma once

#include "analysis_attempts.h"
#include "application/resume_analysis/scripted_resume_save_state.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/services/preferences_service.h"
#include "scripted_resume_analysis_repository.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/virtual_clock.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/enum_text.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vantoro::test {

// A resume's analysis tab over a scripted service, the real pending-create store on memory
// preferences, a scripted save state and the virtual clock.
class ResumeAnalysisViewModelFixture : public testing::Test {
protected:
    ResumeAnalysisViewModelFixture()
    {
        repository.configs.respond = [this](const ScriptedResumeAnalysisRepository::NoArgument&) { return config; };
        repository.lists.respond = [this](const ScriptedResumeAnalysisRepository::ListCall& call) {
            return serveLists ? std::optional(Result<ResumeAnalysisAttemptList>(
                       Ok{ScriptedResumeAnalysisRepository::page(listed, call.page, 5)}))
                              : std::nullopt;
        };
        answerDetailsFromMap();
    }
    // Runs after the locals of the test body, models included, are gone and while the members
    // below still exist.
    ~ResumeAnalysisViewModelFixture() override { repository.failWaiting(); }

    // Details come from `details`; an attempt not there waits.
    void answerDetailsFromMap()
    {
        repository.details.respond = [this](const qint64& id) -> std::optional<Result<ResumeAnalysisAttemptDetail>> {
            const auto found = details.find(id);
            if (found == details.end())
                return std::nullopt;
            return found->second;
        };
    }

    std::unique_ptr<ResumeAnalysisViewModel> make(const QString& rawResumeId = QString::number(kResume))
    {
        auto model = std::make_unique<ResumeAnalysisViewModel>(
            ResumeAnalysisViewModel::Dependencies{.analytics = analytics,
                                                  .pendingCreates = store,
                                                  .repository = repository,
                                                  .saves = saves,
                                                  .clock = clock,
                                                  .newRequestId = [this] { return u"req-%1"_qs.arg(++requestIds); }},
            rawResumeId);
        // Adds up the changes of the models made in a test. The connection ends with the model,
        // and the fixture outlives models held as locals of the test body.
        QObject::connect(model.get(), &ResumeAnalysisViewModel::changed, [this] { ++notifications; });
        return model;
    }

    void serveDetail(qint64 id, ResumeAnalysisAttemptStatus status)
    {
        // Replaces an earlier answer for the same id, where a plain insert would keep the old one.
        details.insert_or_assign(id, Result<ResumeAnalysisAttemptDetail>(Ok{analysisDetail(id, status)}));
    }

    VirtualClock clock;
    RecordingAnalytics analytics;
    MemoryPreferenceStore preferences;
    MemoryCredentialStore credentials;
    // Members are built in declaration order and destroyed in reverse, so both memory stores must
    // stay above this service, and the service above the pending-create store.
    PreferencesService preferenceService{preferences, credentials};
    PreferencesResumeAnalysisPendingCreateStore store{preferenceService};
    ScriptedResumeAnalysisRepository repository;
    ScriptedResumeSaveState saves;

    // What the scripted service answers at once; a call it has nothing for waits.
    std::optional<Result<ResumeAnalysisConfig>> config = Result<ResumeAnalysisConfig>(
        Ok{ResumeAnalysisConfig{.tiers = {{u"general"_qs}, {u"good"_qs}, {u"best"_qs}}}});
    QList<ResumeAnalysisAttemptSummary> listed;
    // When false, list requests wait even if listed has entries, so a test can answer them page by
    // page.
    bool serveLists = true;
    std::map<qint64, Result<ResumeAnalysisAttemptDetail>> details;

    // Raised before use, so the first request id is req-1.
    int requestIds = 0;
    int notifications = 0;
};

} // namespace vantoro::test
