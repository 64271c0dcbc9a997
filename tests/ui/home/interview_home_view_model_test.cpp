/*
 * Runs the commands of the home screen's view model and checks what they return, what they store,
 * which requests they cause and when `changed` fires. The fixture wires the view model to faked
 * app services and to a preference store that notes the keys it is asked for. A test first seeds
 * the store or queues a service reply, then runs a command to its end with `runTask`, and only
 * then reads the command's result. State lasts through a test, so steps that repeat a command
 * build on what the earlier run left behind.
 */
#include "data/services/api/api_error.h"
#include "support/app_route_services.h"
#include "support/fake_interview_routes.h"
#include "support/fake_update_routes.h"
#include "support/run_task.h"
#include "ui/home/view_models/interview_home_view_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::FakeUpdateRoutes;
using test::runTask;
using test::ServiceReply;

// The device preferences as a test watches them: every key read.
class WatchedPreferenceStore final : public PreferenceStore {
public:
    // The key is noted before the lookup, so a read that then fails or finds nothing is counted
    // too.
    Result<std::optional<PreferenceValue>> value(const QString& key) override
    {
        read.append(key);
        return memory.value(key);
    }
    Result<void> setValue(const QString& key, PreferenceValue value) override
    {
        return memory.setValue(key, std::move(value));
    }
    Result<void> remove(const QString& key) override { return memory.remove(key); }
    Result<QStringList> keys() override { return memory.keys(); }

    // Open to the tests so that they can seed and inspect values without adding entries to `read`.
    test::MemoryPreferenceStore memory;
    // Keeps the order of the reads and any repeats. The store itself does not clear it, so a test
    // that runs several cases has to.
    QStringList read;
};

class InterviewHomeViewModelTest : public ::testing::Test {
protected:
    // Call it only after the command has finished, because the stored result is dereferenced. It
    // takes commands without an argument; the others are read directly in their tests.
    template<typename T>
    static const Result<T>& resultOf(const Command0<T>* command)
    {
        EXPECT_TRUE(command->result().has_value());
        return *command->result();
    }

    // Writes straight to the inner store, so seeding goes round the watched interface.
    void setCounter(const QString& key, qint64 value) { ASSERT_TRUE(m_store.memory.set(key, value).ok()); }

    // The feedback messages the service received.
    [[nodiscard]] std::vector<std::string> feedbackSent()
    {
        // The service keeps requests of other paths as well, so they are filtered by path. The
        // order of sending is kept.
        std::vector<std::string> contents;
        for (const auto& request : m_services.api.service.requests().all()) {
            if (request.path == "/api/user/feedback")
                contents.push_back(Json::parse(request.body).at("content").get<std::string>());
        }
        return contents;
    }

    // The order of these members matters: the ratings repository is built from the services and
    // the store, and the view model from the services and the repository.
    test::AppRouteServices m_services;
    WatchedPreferenceStore m_store;
    UserRatingRepository m_ratings{m_services.userApi, m_store};
    InterviewHomeViewModel m_viewModel{{
        .appUpdates = m_services.appUpdates,
        .resumes = m_services.interviews,
        .ratings = m_ratings,
        .users = m_services.users,
        .versions = m_services.versions,
    }};
};

TEST_F(InterviewHomeViewModelTest, PromptComesOnceEitherThresholdIsMetAndNeverAfterARating)
{
    // An empty optional means that the key is not stored at all, which differs from a stored
    // `false` or 0.
    struct Case {
        const char* name;
        std::optional<bool> rated;
        std::optional<qint64> minutes;
        std::optional<qint64> completed;
        bool prompt;
        // Keys read, in order.
        QStringList read;
    };
    const QString rated = UserRatingRepository::kUserHasRatedAppKey;
    const QString minutes = UserRatingRepository::kInterviewDurationMinutesKey;
    const QString completed = UserRatingRepository::kWrittenTestCompletedCountKey;
    const QStringList all{rated, minutes, completed};
    // Either counter is enough: 45 minutes with 0 questions prompts, and so does 44 minutes with
    // 10 questions, while 44 and 9 fall short of both. A stored rating wins over counters far
    // above the limits, here 300 and 300.
    const Case cases[] = {
        {"nothing stored", {}, {}, {}, false, all},
        {"45 minutes alone", {}, 45, 0, true, all},
        {"10 questions alone", {}, 44, 10, true, all},
        {"just short of both", {}, 44, 9, false, all},
        {"not rated yet", false, 300, {}, true, all},
        {"rated: the counters are not read", true, 300, 300, false, {rated}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that leaves a key out relies on this reset. "not rated yet" stores no question
        // count, and without the reset it would still find the 9 of the case before it.
        m_store.memory = {};
        m_store.read.clear();
        if (c.rated) {
            ASSERT_TRUE(m_store.memory.set(rated, *c.rated).ok());
        }
        if (c.minutes)
            setCounter(minutes, *c.minutes);
        if (c.completed)
            setCounter(completed, *c.completed);

        runTask(m_viewModel.shouldShowRatingPrompt()->execute());
        const Result<bool>& due = resultOf(m_viewModel.shouldShowRatingPrompt());
        ASSERT_TRUE(due.ok());
        EXPECT_EQ(due.value(), c.prompt);
        // Comparing the whole list checks the order and also that nothing more was read. With a
        // rating stored, the list must end after the first key.
        EXPECT_EQ(m_store.read, c.read);
    }
}

TEST_F(InterviewHomeViewModelTest, StoreFailuresOfTheCountersBecomeErrors)
{
    // A store that cannot be read must give an error, not a quiet "no prompt".
    m_store.memory.failReads(true);
    runTask(m_viewModel.shouldShowRatingPrompt()->execute());
    EXPECT_TRUE(resultOf(m_viewModel.shouldShowRatingPrompt()).error());
}

TEST_F(InterviewHomeViewModelTest, MarkingTheRatingStoresItOrReportsTheRefusal)
{
    runTask(m_viewModel.markUserHasRated()->execute());
    EXPECT_TRUE(resultOf(m_viewModel.markUserHasRated()).ok());
    EXPECT_EQ(m_store.memory.get<bool>(UserRatingRepository::kUserHasRatedAppKey).value(), true);

    // Drops the `true` stored by the first run, so that the second run starts without a rating and
    // meets only the refusal.
    m_store.memory = {};
    m_store.memory.refuseWrites(UserRatingRepository::kUserHasRatedAppKey);
    runTask(m_viewModel.markUserHasRated()->execute());
    EXPECT_TRUE(resultOf(m_viewModel.markUserHasRated()).error());
}

TEST_F(InterviewHomeViewModelTest, FeedbackTextIsEnglishWithOptionalFeedbackLine)
{
    const std::string good = "Rating: Good";
    // Ratings 0, 1 and 2 read as Poor, Average and Good, and values on either side of that range,
    // such as 3 and -1, as Unknown. The feedback line appears only when there is a text; the
    // action line is there in each case.
    const struct {
        const char* name;
        RatingData data;
        std::string content;
    } cases[] = {
        {"closed empty",
         {2, {}, u"refuse to give text feedback"_qs},
         good + "\n | Action: refuse to give text feedback"},
        {"sent",
         {0, u"Too slow"_qs, u"send text feedback"_qs},
         "Rating: Poor\n | Feedback: Too slow\n | Action: send text feedback"},
        {"line breaks stay",
         {1, u"Good answers\nbut slow"_qs, u"send text feedback"_qs},
         "Rating: Average\n | Feedback: Good answers\nbut slow\n | Action: send text feedback"},
        {"unknown rating",
         {3, {}, u"refuse to give text feedback"_qs},
         "Rating: Unknown\n | Action: refuse to give text feedback"},
        {"negative rating",
         {-1, u"x"_qs, u"send text feedback"_qs},
         "Rating: Unknown\n | Feedback: x\n | Action: send text feedback"},
    };
    // The service collects the requests of all cases, so the texts are gathered here and compared
    // once after the loop. That also shows that each case sent exactly one message, in order.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTask(m_viewModel.sendRatingFeedback()->execute(c.data));
        EXPECT_TRUE(m_viewModel.sendRatingFeedback()->result()->ok());
        expected.push_back(c.content);
    }
    EXPECT_EQ(feedbackSent(), expected);
}

TEST_F(InterviewHomeViewModelTest, FailedFeedbackDeliveryComesBackUnchanged)
{
    m_services.api.service.enqueue("POST", "/api/user/feedback", ServiceReply{.status = 502, .body = "bad gateway"});
    runTask(m_viewModel.sendRatingFeedback()->execute(RatingData{2, {}, u"send text feedback"_qs}));
    const auto& result = *m_viewModel.sendRatingFeedback()->result();
    ASSERT_TRUE(result.error());
    // The cast succeeds only if the failure is still the API error itself and was not replaced by
    // a more general one on its way up.
    const auto* apiError = dynamic_cast<const ApiError*>(result.failure().get());
    ASSERT_NE(apiError, nullptr);
    EXPECT_EQ(apiError->httpStatusCode(), 502);
}

TEST_F(InterviewHomeViewModelTest, UpdateCheckKeepsTheDecisionUntilACheckFails)
{
    FakeUpdateRoutes routes;
    // Set before the routes are installed. The clock step of 61 seconds further down is chosen to
    // pass this lifetime.
    routes.cacheTtlSeconds = 60;
    routes.installCheckOn(m_services.api.service);
    QSignalSpy changed(&m_viewModel, &InterviewHomeViewModel::changed);

    runTask(m_viewModel.checkAppUpdate()->execute());
    ASSERT_TRUE(resultOf(m_viewModel.checkAppUpdate()).ok());
    ASSERT_TRUE(m_viewModel.lastUpdateDecision().has_value());
    EXPECT_EQ(m_viewModel.lastUpdateDecision()->action, AppUpdateAction::optionalUpdate);
    EXPECT_EQ(m_viewModel.lastUpdateDecision()->target.version, u"2.4.0"_qs);
    ASSERT_TRUE(m_viewModel.currentAppInfo().has_value());
    EXPECT_EQ(m_viewModel.currentAppInfo()->version, u"2.3.0"_qs);
    EXPECT_EQ(changed.count(), 1);

    // Within its lifetime the decision comes from memory: no second request.
    runTask(m_viewModel.checkAppUpdate()->execute());
    EXPECT_EQ(m_services.api.service.requests().size(), 1U);

    // One second past the lifetime of 60, so the next check has to ask the service and meets the
    // queued 500.
    m_services.api.clock.advance(61s);
    m_services.api.service.enqueue("POST", FakeUpdateRoutes::kCheckPath, ServiceReply{.status = 500, .body = "down"});
    runTask(m_viewModel.checkAppUpdate()->execute());
    EXPECT_TRUE(resultOf(m_viewModel.checkAppUpdate()).error());
    // A failed check drops the earlier decision, while the app information, which was read without
    // trouble, stays.
    EXPECT_FALSE(m_viewModel.lastUpdateDecision().has_value());
    EXPECT_TRUE(m_viewModel.currentAppInfo().has_value());
    // One signal for each of the three runs: the fresh answer, the one from memory and the
    // failure.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(InterviewHomeViewModelTest, UnreadableAppInformationIsForgotten)
{
    FakeUpdateRoutes{}.installCheckOn(m_services.api.service);
    runTask(m_viewModel.checkAppUpdate()->execute());
    ASSERT_TRUE(m_viewModel.currentAppInfo().has_value());

    // The first check has already filled in the app information, so this shows that an old value
    // is cleared and not merely never set.
    m_services.api.appInfo.valid = false;
    runTask(m_viewModel.checkAppUpdate()->execute());
    EXPECT_FALSE(m_viewModel.currentAppInfo().has_value());
}

TEST_F(InterviewHomeViewModelTest, OnlyAReadVersionDocumentNotifies)
{
    QSignalSpy changed(&m_viewModel, &InterviewHomeViewModel::changed);
    runTask(m_viewModel.getVersionAndActivityInfo()->execute()); // the host answers 404
    EXPECT_TRUE(resultOf(m_viewModel.getVersionAndActivityInfo()).error());
    EXPECT_EQ(changed.count(), 0);

    // The same command now finds its document. The count going from 0 to 1 shows that the failed
    // run before it stayed silent.
    FakeUpdateRoutes{}.installVersionDocumentOn(m_services.versionHost);
    runTask(m_viewModel.getVersionAndActivityInfo()->execute());
    const auto& info = resultOf(m_viewModel.getVersionAndActivityInfo());
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value().interview.notification.banner.app.en, u"Knowledge base imports are here"_qs);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(InterviewHomeViewModelTest, ProfileAndResumePagesPassThrough)
{
    test::FakeInterviewRoutes{}.installOn(m_services.api.service);
    runTask(m_viewModel.fetchUserProfile()->execute());
    const auto& profile = resultOf(m_viewModel.fetchUserProfile());
    ASSERT_TRUE(profile.ok());
    // The expected number comes from the account routes the fixture already holds, not from the
    // interview routes installed above.
    EXPECT_EQ(profile.value().phone, m_services.accountRoutes.phone);

    runTask(m_viewModel.listResumes()->execute(1));
    const auto& page = *m_viewModel.listResumes()->result();
    ASSERT_TRUE(page.ok()) << page.failure()->toString().toStdString();
    EXPECT_EQ(page.value().threads.size(), 2);
    EXPECT_EQ(page.value().threads.at(0).id, u"101"_qs);
}

} // namespace
} // namespace vantoro
