/*
 * Keeps the counters and the flag behind the rating prompt in the preference store, and sends
 * feedback through the user API. Both recording methods go through addToCounter, which reads the
 * old value with readCounter and writes the sum, while the getters use readCounter alone. Nothing
 * is cached here, so each call sees what the store holds. Store failures are returned to the
 * caller, and the debug lines are written only after success.
 */
#include "data/repositories/user/user_rating_repository.h"

#include "data/services/api/user_api_service.h"
#include "platform/preferences/preference_store.h"
#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcUserRatingService, "UserRatingService")

UserRatingRepository::UserRatingRepository(UserApi& api, PreferenceStore& store)
    : m_api(api)
    , m_store(store)
{
}

// Separates a failed read from a missing value: the first is an error, the second counts as 0.
Result<qint64> UserRatingRepository::readCounter(const QString& key)
{
    const auto stored = m_store.get<qint64>(key);
    if (const Error* error = stored.error())
        return *error;
    return Ok{stored.value().value_or(0)};
}

Result<qint64> UserRatingRepository::addToCounter(const QString& key, qint64 amount)
{
    const auto current = readCounter(key);
    // Stopping here matters: treating a failed read as 0 would overwrite the real total with just
    // the new amount.
    if (const Error* error = current.error())
        return *error;
    // With 30 stored and an amount of 25, 55 is written and returned. A counter never written
    // before starts from 0, so a first written test gives 1.
    const qint64 total = current.value() + amount;
    // The new total is returned only once the store has accepted it, so callers never log or
    // report a value that was not saved.
    if (const auto written = m_store.set(key, total); written.error())
        return *written.error();
    return Ok{total};
}

Result<void> UserRatingRepository::recordInterviewDuration(qint64 minutes)
{
    const auto total = addToCounter(kInterviewDurationMinutesKey, minutes);
    if (const Error* error = total.error())
        return *error;
    qCDebug(lcUserRatingService).noquote() << u"记录面试时长: "_qs + QString::number(total.value()) + u"分钟"_qs;
    return Ok{};
}

Result<void> UserRatingRepository::recordCompletedWrittenTest()
{
    const auto count = addToCounter(kWrittenTestCompletedCountKey, 1);
    if (const Error* error = count.error())
        return *error;
    qCDebug(lcUserRatingService).noquote() << u"记录完成笔试题数: 当前总数"_qs + QString::number(count.value());
    return Ok{};
}

Result<bool> UserRatingRepository::hasUserRated()
{
    const auto stored = m_store.get<bool>(kUserHasRatedAppKey);
    if (const Error* error = stored.error())
        return *error;
    // A flag that was never written means the user has not rated yet.
    const bool rated = stored.value().value_or(false);
    qCDebug(lcUserRatingService).noquote() << u"用户是否已评价: "_qs + (rated ? u"true"_qs : u"false"_qs);
    return Ok{rated};
}

Result<qint64> UserRatingRepository::getTotalInterviewDuration()
{
    auto total = readCounter(kInterviewDurationMinutesKey);
    // The total is read for the log only when there is one. A failure skips the log and is
    // returned below as it is.
    if (total.ok())
        qCDebug(lcUserRatingService).noquote() << u"获取总面试时长: "_qs + QString::number(total.value()) + u"分钟"_qs;
    return total;
}

Result<qint64> UserRatingRepository::getCompletedWrittenTestCount()
{
    auto count = readCounter(kWrittenTestCompletedCountKey);
    if (count.ok())
        qCDebug(lcUserRatingService).noquote() << u"获取完成笔试题总数: "_qs + QString::number(count.value());
    return count;
}

// Sets the flag that hasUserRated reads. Repeating the call just writes true again.
Result<void> UserRatingRepository::markUserHasRated()
{
    if (const auto written = m_store.set(kUserHasRatedAppKey, true); written.error())
        return *written.error();
    qCDebug(lcUserRatingService) << "标记用户已评价应用";
    return Ok{};
}

// Hands back the API's own task without awaiting it, so its result reaches the caller unchanged.
QCoro::Task<Result<void>> UserRatingRepository::sendFeedback(QString content)
{
    return m_api.sendFeedback(std::move(content));
}

} // namespace vantoro
