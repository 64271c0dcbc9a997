/*
 * Wraps the repositories' calls in commands that the page and its screen model can run and
 * observe. Most commands pass straight through to a repository; the version load and the update
 * check also emit `changed`, and the check keeps its outcome in members. Since a load can finish
 * after this object is gone, both coroutines guard their access to it with a `QPointer`.
 */
#include "ui/home/view_models/interview_home_view_model.h"

#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/user/user_repository.h"
#include "data/repositories/version/version_repository.h"

#include <QPointer>

namespace vantoro {

namespace {

// Lets a result that is already known serve where a command expects a coroutine. Taking it by
// value keeps it in the coroutine's frame.
template<typename T>
QCoro::Task<Result<T>> ready(Result<T> result)
{
    co_return result;
}

} // namespace

InterviewHomeViewModel::InterviewHomeViewModel(Repositories repositories, QObject* parent)
    : QObject(parent)
    , m_repositories(repositories)
    , m_listResumes(
          new Command1<ListThreads, int>([this](int page) { return m_repositories.resumes.listResumes(page); }, this))
    , m_fetchUserProfile(new Command0<UserProfile>([this] { return m_repositories.users.getUserProfile(); }, this))
    , m_getVersionAndActivityInfo(
          new Command0<VersionActivityInfoResponseApiModel>([this] { return getVersionAndActivityInfoAction(); }, this))
    , m_checkAppUpdate(new Command0<AppUpdateDecision>([this] { return checkAppUpdateAction(); }, this))
    , m_shouldShowRatingPrompt(new Command0<bool>([this] { return ready(ratingPromptDue()); }, this))
    , m_markUserHasRated(new Command0<void>([this] { return ready(m_repositories.ratings.markUserHasRated()); }, this))
    , m_sendRatingFeedback(new Command1<void, RatingData>(
          [this](const RatingData& data) { return m_repositories.ratings.sendFeedback(ratingFeedbackText(data)); },
          this))
{
}

// `changed` goes out before the result is returned, so the command cannot hold it yet. A listener
// that reads the command's result must also follow the command's own signal.
QCoro::Task<Result<VersionActivityInfoResponseApiModel>> InterviewHomeViewModel::getVersionAndActivityInfoAction()
{
    const QPointer<InterviewHomeViewModel> self(this);
    Result<VersionActivityInfoResponseApiModel> info = co_await m_repositories.versions.getVersionAndActivityInfo();
    if (self && info.ok())
        emit changed();
    co_return info;
}

QCoro::Task<Result<AppUpdateDecision>> InterviewHomeViewModel::checkAppUpdateAction()
{
    const QPointer<InterviewHomeViewModel> self(this);
    // The repositories outlive this view model; its members may not.
    AppUpdateRepository& appUpdates = m_repositories.appUpdates;
    const Result<AppInfoSnapshot> appInfo = co_await appUpdates.getCurrentAppInfo();
    // A failed read clears the snapshot but does not stop the update check.
    if (self)
        m_currentAppInfo = appInfo.ok() ? std::optional(appInfo.value()) : std::nullopt;
    Result<AppUpdateDecision> decision = co_await appUpdates.checkForUpdate(false);
    if (self) {
        // Stored before `changed` is emitted, so handlers already read the new decision.
        m_lastUpdateDecision = decision.ok() ? std::optional(decision.value()) : std::nullopt;
        emit changed();
    }
    co_return decision;
}

// A user who has rated is turned down before the totals are read, and any failed read ends the
// check with its error. Either threshold is enough and both are inclusive: 44 minutes with 10
// completed tests gives true, 44 with 9 gives false.
Result<bool> InterviewHomeViewModel::ratingPromptDue()
{
    UserRatingRepository& ratings = m_repositories.ratings;
    const Result<bool> rated = ratings.hasUserRated();
    if (const Error* error = rated.error())
        return *error;
    if (rated.value())
        return Ok{false};
    const Result<qint64> minutes = ratings.getTotalInterviewDuration();
    if (const Error* error = minutes.error())
        return *error;
    const Result<qint64> completed = ratings.getCompletedWrittenTestCount();
    if (const Error* error = completed.error())
        return *error;
    return Ok{minutes.value() >= kRatingInterviewMinutes || completed.value() >= kRatingWrittenTestCount};
}

} // namespace vantoro
