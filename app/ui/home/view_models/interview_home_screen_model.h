#pragma once

#include "domain/models/app_update/app_update_decision.h"
#include "ui/home/home_services.h"
#include "ui/web_view/open_web_page.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

Q_MOC_INCLUDE("ui/home/view_models/interview_home_view_model.h")
Q_MOC_INCLUDE("ui/update/desktop_update_banner_model.h")

namespace vantoro {

class CopilotEntryActions;
class DesktopUpdateBannerModel;
class InterviewHomeViewModel;
class TimerHandle;
struct RatingData;

// What the home page shows besides its fixed texts and what its taps do: the start loads,
// the service's announcement in the app's language, the optional update's banner until it
// is dismissed, the forced update's dialog, and the rating prompt one second after start.
class InterviewHomeScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home route makes it")
    Q_PROPERTY(vantoro::InterviewHomeViewModel* home READ home CONSTANT)
    // Empty: no notice.
    Q_PROPERTY(QString announcement READ announcement NOTIFY changed)
    // None: no banner.
    Q_PROPERTY(vantoro::DesktopUpdateBannerModel* updateBanner READ updateBanner NOTIFY changed)
    Q_PROPERTY(bool showsWrittenTestTool READ showsWrittenTestTool CONSTANT)
    Q_PROPERTY(bool showsDownloadCard READ showsDownloadCard CONSTANT)

public:
    static constexpr std::chrono::seconds kRatingCheckDelay{1};
    static constexpr auto kQuestionBankPath = u"/interview-questions?app_shell=1";

    // Owns `home` and `entryActions`.
    InterviewHomeScreenModel(HomeServices services, std::unique_ptr<InterviewHomeViewModel> home,
                             std::unique_ptr<CopilotEntryActions> entryActions, QObject* parent = nullptr);
    ~InterviewHomeScreenModel() override;
    InterviewHomeScreenModel(const InterviewHomeScreenModel&) = delete;
    InterviewHomeScreenModel& operator=(const InterviewHomeScreenModel&) = delete;
    InterviewHomeScreenModel(InterviewHomeScreenModel&&) = delete;
    InterviewHomeScreenModel& operator=(InterviewHomeScreenModel&&) = delete;

    [[nodiscard]] InterviewHomeViewModel* home() const { return m_home; }
    [[nodiscard]] const QString& announcement() const { return m_announcement; }
    [[nodiscard]] DesktopUpdateBannerModel* updateBanner() const { return m_banner; }
    [[nodiscard]] bool showsWrittenTestTool() const;
    [[nodiscard]] bool showsDownloadCard() const;
    // From the moment a forced update's dialog is due until it has closed.
    [[nodiscard]] bool updateDialogOpen() const { return m_updateDialogOpen; }

    // When the page is first shown: the three loads, and the rating check a second later.
    Q_INVOKABLE void start();

    Q_INVOKABLE void startInterview();
    Q_INVOKABLE void startWrittenTest();
    Q_INVOKABLE void openJdAnalysis();
    Q_INVOKABLE void openInterviewQuestions();
    Q_INVOKABLE void openDownloadPage();
    // Puts the self-update off and hides the banner for the life of this page.
    Q_INVOKABLE void dismissUpdateBanner();

signals:
    void changed();

private:
    void refreshNotices();
    void onUpdateChecked();
    [[nodiscard]] QCoro::Task<void> showForcedUpdate(AppUpdateDecision decision);
    [[nodiscard]] QCoro::Task<void> checkAndShowRatingPrompt();
    void sendRatingData(const RatingData& data);

    HomeServices m_services;
    InterviewHomeViewModel* m_home;
    std::unique_ptr<CopilotEntryActions> m_entryActions;
    WebPageOpener m_webPages;
    bool m_started = false;
    bool m_updateDialogOpen = false;
    bool m_bannerDismissed = false;
    QString m_announcement;
    DesktopUpdateBannerModel* m_banner = nullptr;
    QString m_bannerVersion;
    std::unique_ptr<TimerHandle> m_ratingCheck;
};

} // namespace vantoro
