/*
 * Checks the interview minutes, the written test count and the rated flag that the rating
 * repository keeps in the preference store. Each test starts from an empty in-memory store, acts
 * through the repository and then compares its getters with the raw values. A missing value reads
 * as a default, while a failing store or a value of the wrong kind must come back as an error.
 */
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/api/user_api_service.h"
#include "support/memory_preference_store.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The counters never reach the service.
class NoUserApi final : public UserApi {
public:
    [[nodiscard]] QCoro::Task<Result<UserProfileApiModel>> getProfile() override
    {
        // Fails instead of answering, so a counter that did call the service could not pass on
        // made-up data.
        co_return Error{makeFailure<FormatException>(u"not here"_qs)};
    }
    [[nodiscard]] QCoro::Task<Result<void>> sendFeedback(QString /*content*/) override
    {
        co_return Error{makeFailure<FormatException>(u"not here"_qs)};
    }
};

struct RatingFixture {
    // The repository is built from the two members above it, so it has to stay last.
    test::MemoryPreferenceStore store;
    NoUserApi api;
    UserRatingRepository ratings{api, store};
};

TEST(UserRatingRepositoryTest, AFreshInstallReadsDefaultsWithoutWriting)
{
    RatingFixture f;

    EXPECT_EQ(f.ratings.getTotalInterviewDuration().value(), 0);
    EXPECT_EQ(f.ratings.getCompletedWrittenTestCount().value(), 0);
    EXPECT_FALSE(f.ratings.hasUserRated().value());
    // The defaults are computed on reading. Storing them would make a fresh install look like one
    // that had already counted something.
    EXPECT_TRUE(f.store.keys().value().isEmpty());
}

TEST(UserRatingRepositoryTest, CountersAddUpUnderTheirKeys)
{
    RatingFixture f;

    // Zero minutes still writes the unchanged total.
    ASSERT_TRUE(f.ratings.recordInterviewDuration(0).ok());
    // Reading the raw key tells a stored 0 from the default 0 that the getter would give anyway.
    EXPECT_EQ(f.store.get<qint64>(UserRatingRepository::kInterviewDurationMinutesKey).value(), 0);
    ASSERT_TRUE(f.ratings.recordInterviewDuration(25).ok());
    ASSERT_TRUE(f.ratings.recordInterviewDuration(40).ok());
    ASSERT_TRUE(f.ratings.recordCompletedWrittenTest().ok());
    ASSERT_TRUE(f.ratings.recordCompletedWrittenTest().ok());
    ASSERT_TRUE(f.ratings.markUserHasRated().ok());

    // Minutes add up, 0 + 25 + 40 = 65, while each written test adds 1.
    EXPECT_EQ(f.ratings.getTotalInterviewDuration().value(), 65);
    EXPECT_EQ(f.ratings.getCompletedWrittenTestCount().value(), 2);
    EXPECT_TRUE(f.ratings.hasUserRated().value());
    // The key names are written out here instead of taken from the constants, so renaming a key
    // fails the test. A renamed key would lose the totals of existing installs.
    EXPECT_EQ(f.store.get<qint64>(u"INTERVIEW_DURATION_MINUTES"_qs).value(), 65);
    EXPECT_EQ(f.store.get<qint64>(u"WRITTEN_TEST_COMPLETED_COUNT"_qs).value(), 2);
    EXPECT_EQ(f.store.get<bool>(u"USER_HAS_RATED_APP"_qs).value(), true);
}

TEST(UserRatingRepositoryTest, AStoreThatFailsYieldsAnErrorAndKeepsTheOldValue)
{
    RatingFixture f;
    ASSERT_TRUE(f.ratings.recordInterviewDuration(30).ok());
    f.store.refuseWrites(UserRatingRepository::kInterviewDurationMinutesKey);
    f.store.refuseWrites(UserRatingRepository::kWrittenTestCompletedCountKey);
    f.store.refuseWrites(UserRatingRepository::kUserHasRatedAppKey);

    EXPECT_TRUE(f.ratings.recordInterviewDuration(10).error());
    EXPECT_TRUE(f.ratings.recordCompletedWrittenTest().error());
    EXPECT_TRUE(f.ratings.markUserHasRated().error());
    // The refused 10 minutes must not show up: the total is still 30, not 40.
    EXPECT_EQ(f.ratings.getTotalInterviewDuration().value(), 30);

    // Failing reads must not fall back to the defaults, or a broken store would look like a fresh
    // install.
    f.store.failReads(true);
    EXPECT_TRUE(f.ratings.getTotalInterviewDuration().error());
    EXPECT_TRUE(f.ratings.getCompletedWrittenTestCount().error());
    EXPECT_TRUE(f.ratings.hasUserRated().error());
}

TEST(UserRatingRepositoryTest, ACounterOfAnotherKindIsAnErrorNotZero)
{
    RatingFixture f;
    // Plants the text "12" where the repository expects an integer.
    ASSERT_TRUE(f.store.set(UserRatingRepository::kInterviewDurationMinutesKey, u"12"_qs).ok());

    EXPECT_TRUE(f.ratings.getTotalInterviewDuration().error());
    // Recording adds to the old total, so it must stop when that total cannot be read. Counting
    // from zero would replace the stored "12" with 5.
    EXPECT_TRUE(f.ratings.recordInterviewDuration(5).error());
    EXPECT_EQ(f.store.get<QString>(UserRatingRepository::kInterviewDurationMinutesKey).value(), u"12"_qs);
}

} // namespace
} // namespace vantoro
