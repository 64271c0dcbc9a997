/*
 * Tests the view model apart from polling: checking the resume id, offering tiers, choosing which
 * attempt to show, walking the pages of the list, and dropping detail answers that come too late
 * or belong to another resume. Most tests set the fixture's scripted answers, start an operation,
 * and hold it in a Pending whose done() tells whether it has ended. Where the order of replies
 * matters, the answers are withheld and then given by call index. Indexes and counts belong to the
 * shared repository, so they cover the models of a test together.
 */
#include "resume_analysis_view_model_fixture.h"
#include "support/pending.h"

#include <QAbstractItemModelTester>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using test::finished;
using test::kResume;
using test::Pending;
using ListCall = test::ScriptedResumeAnalysisRepository::ListCall;

class ResumeAnalysisViewModelTest : public test::ResumeAnalysisViewModelFixture { };

TEST_F(ResumeAnalysisViewModelTest, AResumeIdThatIsNotAPositiveNumberFetchesNothing)
{
    // The spaced and signed forms must be refused although they contain a positive number. The
    // last id would fit a qint64, which reaches 9223372036854775807, so the accepted range is
    // narrower than the type.
    for (const QString& raw :
         {u"abc"_qs, u"0"_qs, u"-3"_qs, u" 12"_qs, u"+12"_qs, u"0x1"_qs, u""_qs, u"1234567890123456789"_qs}) {
        SCOPED_TRACE(raw.toStdString());
        const auto model = make(raw);
        Pending loading(finished(model->load()));
        // Both operations must still end for a refused id instead of leaving their caller waiting.
        ASSERT_TRUE(loading.done());
        Pending creating(finished(model->createAnalysis()));
        ASSERT_TRUE(creating.done());
        EXPECT_FALSE(model->hasValidResumeId());
        ASSERT_TRUE(model->issue());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::invalidResumeId);
        EXPECT_FALSE(model->canCreate());
    }
    EXPECT_EQ(repository.configs.count(), 0);
    EXPECT_EQ(repository.lists.count(), 0);
    EXPECT_EQ(repository.creates.count(), 0);
    // A valid load records workspace_opened, so an empty recorder shows that a refused id stops
    // before that step.
    EXPECT_TRUE(analytics.events.isEmpty());
}

TEST_F(ResumeAnalysisViewModelTest, OffersTheTiersTheServiceListsAndMovesThePickToOneOnOffer)
{
    using Tier = ResumeAnalysisDisplayTier;
    struct Case {
        QStringList tiers;
        QList<std::pair<Tier, qint64>> options;
        Tier selected;
        bool hasOption;
    };
    // Options come in a fixed order, not the service's: best, general turns into standard,
    // precision. A repeated id yields one option and an unknown one yields none. The pick starts
    // at standard and moves only if that is not on offer but something else is, as with good
    // alone, which gives deep. With no option at all the pick stays at standard, but nothing can
    // be created.
    const Case cases[] = {
        {{u"best"_qs, u"general"_qs}, {{Tier::standard, 30}, {Tier::precision, 600}}, Tier::standard, true},
        {{u"good"_qs}, {{Tier::deep, 180}}, Tier::deep, true},
        {{u"good"_qs, u"general"_qs, u"good"_qs}, {{Tier::standard, 30}, {Tier::deep, 180}}, Tier::standard, true},
        {{u"turbo"_qs}, {}, Tier::standard, false},
        {{}, {}, Tier::standard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiers.join(u',').toStdString());
        ResumeAnalysisConfig offered;
        for (const QString& id : c.tiers)
            offered.tiers.append({id});
        // Set before the model loads, because the responder hands out whatever config holds at the
        // time of the request.
        config = Result<ResumeAnalysisConfig>(Ok{offered});
        const auto model = make();
        Pending loading(finished(model->load()));
        ASSERT_TRUE(loading.done());
        QList<std::pair<Tier, qint64>> options;
        for (const ResumeAnalysisTierOption& option : model->tierOptions())
            options.append({option.displayTier, option.expectedDuration.count()});
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(model->selectedDisplayTier(), c.selected);
        EXPECT_EQ(model->selectedTierOption().has_value(), c.hasOption);
        EXPECT_EQ(model->canCreate(), c.hasOption);
    }
}

TEST_F(ResumeAnalysisViewModelTest, LoadShowsTheAttemptThatMattersMost)
{
    struct Case {
        const char* name;
        QList<ResumeAnalysisAttemptSummary> attempts;
        std::optional<qint64> shown;
        bool followed;
        QStringList actions;
    };
    // The third argument orders attempts, larger being newer. A running attempt is shown first.
    // Without one, the newest succeeded attempt wins even over a later failure: 4 at 150 beats
    // both 1 at 100 and the failed 3 at 200. An abandoned attempt is shown only when there is
    // nothing better, and an empty list leads to the setup view. Just the case that opens a
    // finished report also records report_viewed.
    const Case cases[] = {
        {"running first",
         {analysisAttempt(1, AttemptStatus::succeeded, 100), analysisAttempt(2, AttemptStatus::running, 300),
          analysisAttempt(3, AttemptStatus::failed, 200)},
         2,
         true,
         {u"workspace_opened"_qs}},
        {"newest report",
         {analysisAttempt(1, AttemptStatus::succeeded, 100), analysisAttempt(4, AttemptStatus::succeeded, 150),
          analysisAttempt(3, AttemptStatus::failed, 200)},
         4,
         false,
         {u"workspace_opened"_qs, u"report_viewed"_qs}},
        {"only a failure", {analysisAttempt(5, AttemptStatus::abandoned, 100)}, 5, false, {u"workspace_opened"_qs}},
        {"nothing yet", {}, std::nullopt, false, {u"workspace_opened"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, and the action lists below are compared whole.
        analytics.events.clear();
        listed = c.attempts;
        for (const ResumeAnalysisAttemptSummary& attempt : c.attempts)
            serveDetail(attempt.attemptId, attempt.status);
        const auto model = make();
        Pending loading(finished(model->load()));
        ASSERT_TRUE(loading.done());
        EXPECT_FALSE(model->isLoading());
        EXPECT_TRUE(model->hasLoadedAttempts());
        EXPECT_EQ(model->selectedAttempt() ? std::optional(model->selectedAttempt()->attemptId) : std::nullopt,
                  c.shown);
        EXPECT_EQ(model->isShowingSetup(), !c.shown);
        // A pending timer is the sign that the attempt is being followed, which is expected for
        // the running one alone.
        EXPECT_EQ(clock.pendingTimers() > 0, c.followed);
        EXPECT_EQ(analytics.actions(), c.actions);
        // The clock is shared too, so this model is ended before the next case counts timers.
        model->dispose();
    }
}

TEST_F(ResumeAnalysisViewModelTest, KeepsTheListAndSaysWhatFailedWhenLoadingFails)
{
    listed = {analysisAttempt(1, AttemptStatus::succeeded, 100)};
    serveDetail(1, AttemptStatus::succeeded);
    const auto model = make();
    Pending first(finished(model->load()));
    ASSERT_TRUE(first.done());
    ASSERT_EQ(model->attempts().size(), 1);

    // Only later requests see this change. The model keeps the tiers it has already loaded.
    config = Result<ResumeAnalysisConfig>(Error{test::ScriptedResumeAnalysisRepository::offline()});
    Pending configAgain(finished(model->refreshConfig()));
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::configLoadFailed);
    EXPECT_EQ(model->tierOptions().size(), 3) << "the last good tiers stay";

    serveLists = false;
    Pending listAgain(finished(model->refreshAttempts()));
    // No config fetch has succeeded since the failure above, yet issue() now names the list, the
    // later of the two failures.
    repository.lists.answer(Error{test::ScriptedResumeAnalysisRepository::offline()});
    ASSERT_TRUE(listAgain.done());
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::attemptsLoadFailed);
    EXPECT_EQ(model->attempts().size(), 1);
    EXPECT_TRUE(model->hasLoadedAttempts());
    EXPECT_FALSE(model->isRefreshingAttempts());
    EXPECT_FALSE(model->canCreate());
}

TEST_F(ResumeAnalysisViewModelTest, WalksEveryPageTheServiceReportsAndKeepsOnlyThisResume)
{
    serveLists = false;
    const auto model = make();
    Pending walking(finished(model->refreshAttempts(false)));
    const auto answer = [this](qint64 totalPages, QList<ResumeAnalysisAttemptSummary> attempts) {
        repository.lists.answer(Result<ResumeAnalysisAttemptList>(Ok{ResumeAnalysisAttemptList{attempts, totalPages}}));
    };
    // The page count is read again from each answer: it says 3 here and 5 from the next page on,
    // so the walk goes on to page 5. Attempt 2 belongs to resume 999 and is left out.
    answer(3, {analysisAttempt(1, AttemptStatus::succeeded, 100), analysisAttempt(2, AttemptStatus::failed, 300, 999)});
    answer(5, {analysisAttempt(3, AttemptStatus::failed, 200)});
    answer(5, {analysisAttempt(4, AttemptStatus::succeeded, 50)});
    // Attempt 3 was already on page 2, as can happen when the list shifts during a walk. It must
    // be kept once.
    answer(5, {analysisAttempt(3, AttemptStatus::failed, 200)});
    answer(5, {analysisAttempt(5, AttemptStatus::succeeded, 400)});
    ASSERT_TRUE(walking.done());
    ASSERT_EQ(repository.lists.count(), 5);
    for (qsizetype i = 0; i < repository.lists.count(); ++i) {
        EXPECT_EQ(repository.lists.argument(i).page, i + 1);
        EXPECT_EQ(repository.lists.argument(i).resumeId, kResume);
    }
    QList<qint64> ids;
    for (const ResumeAnalysisAttemptSummary& attempt : model->attempts())
        ids.append(attempt.attemptId);
    // Sorted by descending time, not by page: 400, 200, 100, 50.
    EXPECT_EQ(ids, (QList<qint64>{5, 3, 1, 4}));
}

TEST_F(ResumeAnalysisViewModelTest, StopsWalkingAtAnEmptyPageOrAfterAHundred)
{
    // Each page brings a new attempt whose id and time equal the page number, so neither an empty
    // page nor a repeat could end this walk. Only the cap of a hundred pages does.
    repository.lists.respond = [](const ListCall& call) -> std::optional<Result<ResumeAnalysisAttemptList>> {
        return Result<ResumeAnalysisAttemptList>(Ok{
            ResumeAnalysisAttemptList{{analysisAttempt(call.page, AttemptStatus::succeeded, call.page)}, 1'000'000}});
    };
    const auto endless = make();
    Pending walking(finished(endless->refreshAttempts(false)));
    ASSERT_TRUE(walking.done());
    EXPECT_EQ(repository.lists.count(), 100);
    EXPECT_EQ(endless->attempts().size(), 100);

    repository.lists.respond = [](const ListCall& call) -> std::optional<Result<ResumeAnalysisAttemptList>> {
        QList<ResumeAnalysisAttemptSummary> attempts;
        // Pages 1 and 2 hold one attempt each and page 3 is empty. The walk ends there although 50
        // pages are reported, which makes 100 + 3 = 103 requests in the test.
        if (call.page < 3)
            attempts.append(analysisAttempt(call.page, AttemptStatus::succeeded, call.page));
        return Result<ResumeAnalysisAttemptList>(Ok{ResumeAnalysisAttemptList{attempts, 50}});
    };
    const auto emptied = make();
    Pending walkingAgain(finished(emptied->refreshAttempts(false)));
    ASSERT_TRUE(walkingAgain.done());
    EXPECT_EQ(repository.lists.count(), 103);
    EXPECT_EQ(emptied->attempts().size(), 2);
}

TEST_F(ResumeAnalysisViewModelTest, AServiceRepeatingOnePageIsReadAHundredPagesAtMostWithEachAttemptOnce)
{
    // Repeated attempts do not end the walk, so the page cap has to. The hundred pages bring 200
    // entries, which must shrink to two.
    repository.lists.respond = [](const ListCall&) -> std::optional<Result<ResumeAnalysisAttemptList>> {
        return Result<ResumeAnalysisAttemptList>(Ok{ResumeAnalysisAttemptList{
            {analysisAttempt(1, AttemptStatus::succeeded, 100), analysisAttempt(2, AttemptStatus::failed, 200)},
            1'000'000}});
    };
    const auto model = make();
    Pending walking(finished(model->refreshAttempts(false)));
    ASSERT_TRUE(walking.done());
    EXPECT_EQ(repository.lists.count(), 100);
    QList<qint64> ids;
    for (const ResumeAnalysisAttemptSummary& attempt : model->attempts())
        ids.append(attempt.attemptId);
    EXPECT_EQ(ids, (QList<qint64>{2, 1}));
}

TEST_F(ResumeAnalysisViewModelTest, OnlyTheLatestSelectionMayStoreItsDetail)
{
    listed = {analysisAttempt(7, AttemptStatus::succeeded, 100), analysisAttempt(9, AttemptStatus::failed, 200)};
    const auto model = make();
    // The list is filled without fetching a detail, so the selections below are detail calls 0 and
    // 1. The details map is empty, which leaves them waiting.
    Pending loading(finished(model->refreshAttempts(false)));
    ASSERT_TRUE(loading.done());

    Pending first(finished(model->selectAttempt(7)));
    Pending second(finished(model->selectAttempt(9)));
    EXPECT_EQ(model->selectedAttemptId(), 9);
    // The answers come in reverse order. The one for 9 is stored and ends the loading state, and
    // the older one for 7 must then change nothing.
    repository.details.answerAt(1, Ok{test::analysisDetail(9, AttemptStatus::failed)});
    EXPECT_FALSE(model->isLoadingAttempt());
    repository.details.answerAt(0, Ok{test::analysisDetail(7, AttemptStatus::succeeded)});
    // The replaced selection still has to finish, even though its answer is dropped.
    ASSERT_TRUE(first.done() && second.done());
    EXPECT_EQ(model->selectedAttempt()->attemptId, 9);
    // Attempt 7 did succeed, so report_viewed would appear here if its late answer had been taken.
    EXPECT_FALSE(analytics.actions().contains(u"report_viewed"_qs));

    Pending third(finished(model->selectAttempt(7)));
    // Starting anew also cancels the claim of a waiting selection: the answer for call 2 must not
    // bring the report back over the setup view.
    model->startNew();
    repository.details.answerAt(2, Ok{test::analysisDetail(7, AttemptStatus::succeeded)});
    EXPECT_FALSE(model->selectedAttempt());
    EXPECT_TRUE(model->isShowingSetup());
    EXPECT_FALSE(model->isLoadingAttempt());
}

TEST_F(ResumeAnalysisViewModelTest, ADetailOfAnotherResumeIsRefused)
{
    listed = {analysisAttempt(7, AttemptStatus::succeeded, 100)};
    // Written to the map directly because serveDetail() has no parameter for the resume. The
    // attempt id is the one asked for, and just the resume, 202, is wrong.
    details.insert_or_assign(
        7, Result<ResumeAnalysisAttemptDetail>(Ok{test::analysisDetail(7, AttemptStatus::succeeded, 202)}));
    const auto model = make();
    Pending loading(finished(model->load()));
    ASSERT_TRUE(loading.done());
    EXPECT_FALSE(model->selectedAttempt());
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::attemptResumeMismatch);
    EXPECT_FALSE(analytics.actions().contains(u"report_viewed"_qs));
}

TEST_F(ResumeAnalysisViewModelTest, AFinishedSaveFetchesTheReportOnDisplayAgain)
{
    listed = {analysisAttempt(7, AttemptStatus::succeeded, 100)};
    serveDetail(7, AttemptStatus::succeeded);
    const auto model = make();
    Pending loading(finished(model->load()));
    ASSERT_TRUE(loading.done());
    ASSERT_EQ(repository.details.count(), 1);

    // Going from error to idle is no finished save. The model has to look at the status it comes
    // from, not just at reaching idle.
    saves.setStatus(ResumeSaveStatus::error);
    saves.setStatus(ResumeSaveStatus::idle);
    EXPECT_EQ(repository.details.count(), 1) << "only a save that finished can change the report";

    auto stale = test::analysisDetail(7, AttemptStatus::succeeded);
    stale.isStale = true;
    // Replaced before the save ends, since the refetch looks the map up as soon as the status goes
    // from saving to idle.
    details.insert_or_assign(7, Result<ResumeAnalysisAttemptDetail>(Ok{stale}));
    saves.setStatus(ResumeSaveStatus::saving);
    EXPECT_FALSE(model->canCreate());
    saves.setStatus(ResumeSaveStatus::idle);
    EXPECT_EQ(repository.details.count(), 2);
    EXPECT_TRUE(model->selectedAttempt()->isStale);
}

TEST_F(ResumeAnalysisViewModelTest, RepliesThatArriveAfterTheModelWentChangeNothing)
{
    serveLists = false;
    // With no config and no lists to hand out, both requests of load() stay open, so their replies
    // can be given after dispose().
    config.reset();
    auto model = make();
    Pending loading(finished(model->load()));
    model->dispose();
    // Read after dispose(), so a change announced by that call itself would not disturb the
    // comparison.
    const int seen = notifications;
    repository.configs.answerAt(0, Ok{ResumeAnalysisConfig{}});
    // The reply lists a running attempt, which a live model would select and follow. The zero
    // detail fetches and zero timers below show that this chain never starts.
    repository.lists.answerAt(0,
                              Result<ResumeAnalysisAttemptList>(
                                  Ok{ResumeAnalysisAttemptList{{analysisAttempt(7, AttemptStatus::running, 1)}, 1}}));
    EXPECT_EQ(notifications, seen);
    EXPECT_FALSE(model->hasLoadedAttempts());
    EXPECT_FALSE(model->config());
    EXPECT_EQ(repository.details.count(), 0);
    EXPECT_EQ(clock.pendingTimers(), 0);

    // Gone entirely while waiting: the late replies must not touch freed memory.
    auto another = make();
    Pending again(finished(another->load()));
    Pending selecting(finished(another->selectAttempt(7)));
    another.reset();
    // Index 1, because the disposed model made call 0 of both the config and the list. The detail
    // is still call 0, as the first model never asked for one.
    repository.configs.answerAt(1, Ok{ResumeAnalysisConfig{}});
    repository.lists.answerAt(1, Result<ResumeAnalysisAttemptList>(Ok{ResumeAnalysisAttemptList{}}));
    // A running detail would start polling in a live model, so the timer count below would show it
    // if this reply were still acted on.
    repository.details.answerAt(0, Ok{test::analysisDetail(7, AttemptStatus::running)});
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(ResumeAnalysisViewModelTest, TheAttemptListAnnouncesExactChanges)
{
    const auto model = make();
    // Attached before the first refresh so that it watches each change. It checks the model's
    // signals against its contents, and in Fatal mode an inconsistency aborts the run.
    QAbstractItemModelTester tester(model->attemptList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three refreshes follow: one adds the first row, one adds a row above it, and one changes a
    // status in place. The lists are answered during the call, so listed can be reassigned
    // straight after each refresh.
    listed = {analysisAttempt(1, AttemptStatus::succeeded, 100)};
    Pending first(finished(model->refreshAttempts(false)));
    listed = {analysisAttempt(2, AttemptStatus::running, 200), analysisAttempt(1, AttemptStatus::succeeded, 100)};
    Pending second(finished(model->refreshAttempts(false)));
    listed = {analysisAttempt(2, AttemptStatus::succeeded, 200), analysisAttempt(1, AttemptStatus::succeeded, 100)};
    Pending third(finished(model->refreshAttempts(false)));
    ASSERT_TRUE(first.done() && second.done() && third.done());
    ASSERT_EQ(model->attemptList()->rowCount(), 2);
    // Row 0 is attempt 2, since time 200 sorts above 100. Its status was running after the second
    // refresh, so succeeded shows that the change in place arrived.
    EXPECT_EQ(model->attemptList()->data(model->attemptList()->index(0), ResumeAnalysisAttemptListModel::StatusRole),
              QVariant::fromValue(AttemptStatus::succeeded));
}

} // namespace
} // namespace vantoro
