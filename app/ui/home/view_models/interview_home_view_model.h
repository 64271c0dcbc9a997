#pragma once

#include "data/services/api/model/version/version_activity_info_response_api_model.h"
#include "data/services/app_info/app_info_snapshot.h"
#include "domain/models/app_update/app_update_decision.h"
#include "domain/models/interview/list_threads.h"
#include "domain/models/user/user_profile.h"
#include "ui/home/view_models/rating_data.h"
#include "utils/command.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class AppUpdateRepository;
class ResumeRepository;
class UserRatingRepository;
class UserRepository;
class VersionRepository;

// The home page's loads (profile, version document, update check), the rule that decides
// when the user is asked for a rating, and the delivery of that rating.
class InterviewHomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home route makes it")
    Q_PROPERTY(vantoro::CommandBase* listResumes READ listResumes CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* fetchUserProfile READ fetchUserProfile CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* getVersionAndActivityInfo READ getVersionAndActivityInfo CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* checkAppUpdate READ checkAppUpdate CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* shouldShowRatingPrompt READ shouldShowRatingPrompt CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* markUserHasRated READ markUserHasRated CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* sendRatingFeedback READ sendRatingFeedback CONSTANT)

public:
    // The prompt comes once the user has had this much interview time, or completed this
    // many written-test questions.
    static constexpr qint64 kRatingInterviewMinutes = 45;
    static constexpr qint64 kRatingWrittenTestCount = 10;

    struct Repositories {
        AppUpdateRepository& appUpdates;
        ResumeRepository& resumes;
        UserRatingRepository& ratings;
        UserRepository& users;
        VersionRepository& versions;
    };

    explicit InterviewHomeViewModel(Repositories repositories, QObject* parent = nullptr);

    [[nodiscard]] Command1<ListThreads, int>* listResumes() const { return m_listResumes; }
    [[nodiscard]] Command0<UserProfile>* fetchUserProfile() const { return m_fetchUserProfile; }
    // On `Ok` it also announces `changed`.
    [[nodiscard]] Command0<VersionActivityInfoResponseApiModel>* getVersionAndActivityInfo() const
    {
        return m_getVersionAndActivityInfo;
    }
    // Keeps the decision (cleared by a failure) and announces `changed` whatever came back.
    [[nodiscard]] Command0<AppUpdateDecision>* checkAppUpdate() const { return m_checkAppUpdate; }
    [[nodiscard]] Command0<bool>* shouldShowRatingPrompt() const { return m_shouldShowRatingPrompt; }
    [[nodiscard]] Command0<void>* markUserHasRated() const { return m_markUserHasRated; }
    [[nodiscard]] Command1<void, RatingData>* sendRatingFeedback() const { return m_sendRatingFeedback; }

    // Of the last update check of this instance; none before one and after a failed one.
    [[nodiscard]] const std::optional<AppUpdateDecision>& lastUpdateDecision() const { return m_lastUpdateDecision; }
    // Read at the start of the last update check; none when that read failed.
    [[nodiscard]] const std::optional<AppInfoSnapshot>& currentAppInfo() const { return m_currentAppInfo; }

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<VersionActivityInfoResponseApiModel>> getVersionAndActivityInfoAction();
    [[nodiscard]] QCoro::Task<Result<AppUpdateDecision>> checkAppUpdateAction();
    [[nodiscard]] Result<bool> ratingPromptDue();

    Repositories m_repositories;
    std::optional<AppUpdateDecision> m_lastUpdateDecision;
    std::optional<AppInfoSnapshot> m_currentAppInfo;
    Command1<ListThreads, int>* m_listResumes;
    Command0<UserProfile>* m_fetchUserProfile;
    Command0<VersionActivityInfoResponseApiModel>* m_getVersionAndActivityInfo;
    Command0<AppUpdateDecision>* m_checkAppUpdate;
    Command0<bool>* m_shouldShowRatingPrompt;
    Command0<void>* m_markUserHasRated;
    Command1<void, RatingData>* m_sendRatingFeedback;
};

} // namespace vantoro
