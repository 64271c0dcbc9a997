#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

namespace vantoro {

class PreferenceStore;
class UserApi;

// The device's counters from which the home screen decides when to ask for a rating, and
// the way the rating feedback reaches the service. A store that fails yields an `Error`.
class UserRatingRepository {
public:
    static inline const QString kInterviewDurationMinutesKey = u"INTERVIEW_DURATION_MINUTES"_qs;
    static inline const QString kWrittenTestCompletedCountKey = u"WRITTEN_TEST_COMPLETED_COUNT"_qs;
    static inline const QString kUserHasRatedAppKey = u"USER_HAS_RATED_APP"_qs;

    UserRatingRepository(UserApi& api, PreferenceStore& store);

    // Adds the whole minutes of one finished interview.
    [[nodiscard]] Result<void> recordInterviewDuration(qint64 minutes);
    [[nodiscard]] Result<void> recordCompletedWrittenTest();
    [[nodiscard]] Result<bool> hasUserRated();
    [[nodiscard]] Result<qint64> getTotalInterviewDuration();
    [[nodiscard]] Result<qint64> getCompletedWrittenTestCount();
    [[nodiscard]] Result<void> markUserHasRated();

    [[nodiscard]] QCoro::Task<Result<void>> sendFeedback(QString content);

private:
    // The counter's value, 0 when it was never written.
    [[nodiscard]] Result<qint64> readCounter(const QString& key);
    // Writes the old value plus `amount` and yields the new total.
    [[nodiscard]] Result<qint64> addToCounter(const QString& key, qint64 amount);

    UserApi& m_api;
    PreferenceStore& m_store;
};

} // namespace vantoro
