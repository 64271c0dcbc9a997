/*
 * Coordinates what the home page shows on top of the view model it owns. `start` launches the
 * loads; their results come back through signals, and `refreshNotices` recomputes the announcement
 * and the banner from the current state each time. A forced update takes another path, from the
 * finished check through a queued call to a dialog. The rating prompt is a coroutine started by a
 * timer. Coroutines that touch this object after a wait first check a `QPointer`, since the page
 * can be destroyed while a dialog is open.
 */
#include "ui/home/view_models/interview_home_screen_model.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "platform/update/desktop_auto_updater.h"
#include "ui/core/platform/app_platform.h"
#include "ui/home/view_models/interview_home_view_model.h"
#include "ui/home/view_models/rating_prompt_model.h"
#include "ui/interview/client_download_page.h"
#include "ui/interview/copilot_entry_actions.h"
#include "ui/update/desktop_update_banner_model.h"
#include "ui/update/show_app_update_dialog.h"
#include "ui/update/update_page.h"
#include "utils/clock.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"
#include "utils/url_launcher.h"

namespace vantoro {

namespace {

// The route holds only a pointer to `viewModel`, so the caller must keep that object alive until
// the dialog has closed.
DialogRoute homeDialog(const QString& file, QObject& viewModel)
{
    return DialogRoute{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/home/"_qs + file), .viewModel = &viewModel};
}

} // namespace

InterviewHomeScreenModel::InterviewHomeScreenModel(HomeServices services, std::unique_ptr<InterviewHomeViewModel> home,
                                                   std::unique_ptr<CopilotEntryActions> entryActions, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_home(home.release())
    , m_entryActions(std::move(entryActions))
    , m_webPages(services.navigator, services.launcher, services.website, services.platform.embedsWebPages())
{
    // Ownership passes from the `unique_ptr`, released above, to the Qt parent.
    m_home->setParent(this);
    // The notices depend on the last update decision, the version document and the app's language,
    // so each of these sources triggers the same recomputation.
    connect(m_home, &InterviewHomeViewModel::changed, this, &InterviewHomeScreenModel::refreshNotices);
    connect(m_home->getVersionAndActivityInfo(), &CommandBase::changed, this,
            &InterviewHomeScreenModel::refreshNotices);
    connect(m_home->checkAppUpdate(), &CommandBase::changed, this, &InterviewHomeScreenModel::onUpdateChecked);
    connect(&m_services.settings, &AppSettingsProvider::changed, this, &InterviewHomeScreenModel::refreshNotices);
}

InterviewHomeScreenModel::~InterviewHomeScreenModel() = default;

bool InterviewHomeScreenModel::showsWrittenTestTool() const
{
    return m_services.platform.isWrittenTestAvailable();
}

bool InterviewHomeScreenModel::showsDownloadCard() const
{
    return !m_services.platform.isDesktop();
}

void InterviewHomeScreenModel::start()
{
    // `exchange` returns the old value: the first call sees false and goes on, later calls see
    // true and leave.
    if (std::exchange(m_started, true))
        return;
    // None of the three loads waits for another, so their results may arrive in any order.
    runDetached(this, m_home->fetchUserProfile()->execute());
    runDetached(this, m_home->getVersionAndActivityInfo()->execute());
    runDetached(this, m_home->checkAppUpdate()->execute());
    // Whether or not the loads are done by then.
    m_ratingCheck = m_services.clock.startTimer(kRatingCheckDelay, false,
                                                [this] { runDetached(this, checkAndShowRatingPrompt()); });
}

void InterviewHomeScreenModel::startInterview()
{
    m_entryActions->startInterview();
}

void InterviewHomeScreenModel::startWrittenTest()
{
    m_entryActions->startWrittenTest();
}

void InterviewHomeScreenModel::openJdAnalysis()
{
    m_services.navigator.go(u"/jd-analysis"_qs);
}

void InterviewHomeScreenModel::openInterviewQuestions()
{
    //% "Interview Question Bank"
    runDetached(this,
                m_webPages.openWebPage(qtTrId("home_nav_interview_questions"),
                                       m_services.website.resolved(QUrl(QString::fromUtf16(kQuestionBankPath)))));
}

void InterviewHomeScreenModel::openDownloadPage()
{
    openClientDownloadPage(m_services.launcher, m_services.website);
}

void InterviewHomeScreenModel::dismissUpdateBanner()
{
    // Without an updater there is nothing to put off, but the flag below is set all the same.
    if (m_services.updater)
        runDetached(this, m_services.updater->dismiss());
    // Set without waiting for the updater, so the banner goes at once and a later check cannot
    // bring it back.
    m_bannerDismissed = true;
    refreshNotices();
}

// Works out both notices afresh, compares them with what is shown and announces only a difference.
// It relies on no order among its callers: a part whose load is missing or failed simply counts as
// absent.
void InterviewHomeScreenModel::refreshNotices()
{
    QString announcement;
    const auto& info = m_home->getVersionAndActivityInfo()->result();
    if (info && info->ok()) {
        // The other language never stands in for an empty text.
        const LanguageContentApiModel& texts = info->value().interview.notification.banner.app;
        // Only the exact code "zh" selects the Chinese text; every other code gets the English
        // one.
        announcement = m_services.settings.languageCode() == u"zh" ? texts.zh : texts.en;
    }

    std::optional<QString> bannerVersion;
    const std::optional<AppUpdateDecision>& decision = m_home->lastUpdateDecision();
    // The banner needs an updater to act on, an optional update and a page for that update. A
    // forced one is left to `onUpdateChecked`.
    if (m_services.updater && !m_bannerDismissed && decision && decision->action == AppUpdateAction::optionalUpdate
        && updatePageOf(*decision))
        bannerVersion = decision->target.version;

    // Three outcomes: no offer gives no banner, the version already shown keeps its object, and a
    // new version gets a new object. If version A is shown and a second check offers A again, the
    // page keeps its banner; if it offers B, the banner is replaced.
    DesktopUpdateBannerModel* shown = m_banner;
    if (!bannerVersion)
        shown = nullptr;
    else if (!m_banner || m_bannerVersion != *bannerVersion)
        shown = new DesktopUpdateBannerModel(*m_services.updater, DesktopUpdateOffer::of(*decision),
                                             m_services.launcher, true, this);
    m_bannerVersion = bannerVersion.value_or(QString());

    // Many triggers change nothing visible; leaving here spares the page a needless update.
    if (announcement == m_announcement && shown == m_banner)
        return;
    m_announcement = announcement;
    // The page lets go of the banner it showed before that banner goes.
    if (DesktopUpdateBannerModel* replaced = std::exchange(m_banner, shown); replaced && replaced != shown)
        replaced->deleteLater();
    // Comes after both members are set, so a handler reads the new pair. `deleteLater` waits for
    // the event loop, so the old banner still exists while direct handlers run.
    emit changed();
}

void InterviewHomeScreenModel::onUpdateChecked()
{
    // One dialog at a time.
    if (m_updateDialogOpen)
        return;
    const auto& result = m_home->checkAppUpdate()->result();
    if (!result || !result->ok())
        return;
    // This refers into the command's result, which a later check may replace; the queued call
    // below therefore captures a copy.
    const AppUpdateDecision& decision = result->value();
    if (decision.action != AppUpdateAction::forceUpdate || !updatePageOf(decision))
        return;
    // Set before the call is queued, so another notification arriving before the dialog opens is
    // turned away by the check at the top.
    m_updateDialogOpen = true;
    // Not from inside the command's notification: once the current frame is done.
    QMetaObject::invokeMethod(
        this, [this, decision] { runDetached(this, showForcedUpdate(decision)); }, Qt::QueuedConnection);
}

// Takes the decision by value, so that the coroutine's frame owns it across the wait.
QCoro::Task<void> InterviewHomeScreenModel::showForcedUpdate(AppUpdateDecision decision)
{
    const QPointer<InterviewHomeScreenModel> self(this);
    co_await showAppUpdateDialog(m_services.dialogs, std::move(decision),
                                 AppUpdaters::of(m_services.platform, m_services.updater), m_services.launcher);
    if (self)
        m_updateDialogOpen = false;
}

// Goes through check, rating dialog and feedback dialog in turn, and ends early as soon as one
// gives nothing to go on with. Nothing is sent or marked as rated unless the last step leaves
// rating data.
QCoro::Task<void> InterviewHomeScreenModel::checkAndShowRatingPrompt()
{
    const QPointer<InterviewHomeScreenModel> self(this);
    // The presenter is app-wide; this page may be gone when a dialog closes.
    DialogPresenter& dialogs = m_services.dialogs;
    Command0<bool>* check = m_home->shouldShowRatingPrompt();
    co_await check->execute();
    if (!self)
        co_return;
    // A check that failed is an `Error` result: no prompt then.
    const auto& due = check->result();
    if (!due || !due->ok() || !due->value())
        co_return;
    // Lives in the coroutine's frame across both dialogs, so the second one works with the rating
    // given in the first.
    RatingPromptModel prompt;
    DialogRoute rating = homeDialog(u"RatingDialog.qml"_qs, prompt);
    co_await dialogs.showDialog(std::move(rating));
    if (!self || !prompt.rating())
        co_return;
    DialogRoute feedback = homeDialog(u"FeedbackDialog.qml"_qs, prompt);
    co_await dialogs.showDialog(std::move(feedback));
    if (!self || !prompt.ratingData())
        co_return;
    sendRatingData(*prompt.ratingData());
}

void InterviewHomeScreenModel::sendRatingData(const RatingData& data)
{
    // Neither waits for the other: a failed delivery still counts as rated.
    runDetached(this, m_home->sendRatingFeedback()->execute(data));
    runDetached(this, m_home->markUserHasRated()->execute());
    // The thanks appear at once, without waiting for the delivery, and only when the action is the
    // one that sends text.
    if (data.action == RatingData::kSendTextFeedback) {
        //% "Thank you for your feedback!"
        m_services.notifications.showInfoToast(qtTrId("home_feedback_thanks"));
    }
}

} // namespace vantoro
