/*
 * Turns the actions of the interview settings screen into dialogs, pages and permission requests,
 * and writes their outcome into the view model's settings. run() looks an action up by name and
 * starts its coroutine detached; the microphone check and the permission dialog have entry points
 * of their own. A coroutine that needs this object after a wait holds a QPointer to it and checks
 * that first, because the screen may go while a dialog or page is open. A scanned pairing address
 * is the exception to the settings: it leaves as a signal.
 */
#include "ui/interview/settings/interview_settings_actions.h"

#include "platform/audio/microphone_permission.h"
#include "platform/pc_relay/pc_relay_purpose.h"
#include "ui/core/layout/app_layout.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/prompts/answer_prompt_dialogs.h"
#include "ui/interview/prompts/model_tier_dialog.h"
#include "ui/interview/settings/interview_edge_node_picker.h"
#include "ui/interview/settings/interview_hotword_editor.h"
#include "ui/interview/settings/interview_language_dialogs.h"
#include "ui/interview/settings/interview_resume_dialog.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QHash>

#include <functional>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcInterviewSettingsActions, "vantoro.interview.settings")

} // namespace

// The services are moved into m_services, so the prompt dialogs are built from the member and not
// from the emptied parameter. The expanded state is handed over as a function, which gives the
// value at the time of asking and not the one at construction.
InterviewSettingsActions::InterviewSettingsActions(CopilotViewModel& viewModel, Services services, QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_services(std::move(services))
    , m_answerPrompts(new AnswerPromptDialogs(viewModel, AnswerPromptDialogs::Screen::settings,
                                              {.dialogs = m_services.dialogs,
                                               .notifications = m_services.notifications,
                                               .navigator = &m_services.navigator,
                                               .usesExpandedContent = [this] { return m_usesExpandedContent; }},
                                              this))
{
}

void InterviewSettingsActions::run(const QString& action)
{
    using Handler = std::function<QCoro::Task<void>(InterviewSettingsActions&)>;
    // Built once and shared by all instances, so no handler may capture an object: each gets the
    // instance as its argument. This also keeps the coroutine lambda below sound, as it has no
    // captures that a suspended frame would have to reach.
    static const QHash<QString, Handler> handlers{
        {u"openResumes"_qs, &InterviewSettingsActions::openResumes},
        {u"manageKnowledgeBase"_qs,
         [](InterviewSettingsActions& actions) -> QCoro::Task<void> {
             co_await actions.m_services.navigator.pushLocation(u"/knowledge-base"_qs);
         }},
        {u"selectJd"_qs, &InterviewSettingsActions::selectJd},
        {u"selectRegion"_qs, &InterviewSettingsActions::selectRegion},
        {u"manageTerms"_qs, &InterviewSettingsActions::manageTerms},
        {u"selectTier"_qs,
         [](InterviewSettingsActions& actions) {
             // Returns the other function's task directly, without a coroutine frame of its own.
             return selectModelTier(actions.m_services.dialogs, &actions.m_viewModel.settings());
         }},
        {u"managePrompts"_qs, [](InterviewSettingsActions& actions) { return actions.m_answerPrompts->showList(); }},
        {u"selectResume"_qs, &InterviewSettingsActions::selectResume},
        {u"selectLanguage"_qs, &InterviewSettingsActions::selectLanguage},
        {u"selectTranslation"_qs, &InterviewSettingsActions::selectTranslation},
        {u"requestMicrophonePermission"_qs, &InterviewSettingsActions::requestMicrophonePermission},
        {u"scanPairingCode"_qs, &InterviewSettingsActions::scanPairingCode},
    };
    const auto handler = handlers.constFind(action);
    // The names come in as plain strings, so a misspelt one shows up only here: it is logged and
    // nothing is started.
    if (handler == handlers.cend()) {
        qCWarning(lcInterviewSettingsActions) << "No handler for the interview settings action" << action;
        return;
    }
    runDetached(this, (*handler)(*this));
}

QCoro::Task<void> InterviewSettingsActions::openResumes()
{
    // Taken before the wait, while `this` is certain to exist. The reload below goes through
    // m_viewModel, a member, and must not run once this object has gone.
    const QPointer<InterviewSettingsActions> self(this);
    co_await m_services.navigator.pushLocation(u"/resumes"_qs);
    if (!self)
        co_return;
    // A resume imported there can be chosen here.
    co_await m_viewModel.load()->execute();
}

QCoro::Task<void> InterviewSettingsActions::selectJd()
{
    // The dialog has three outcomes. No result leaves the setting alone, a selected attachment is
    // stored at once, and the remaining alternative opens the picker page. That page is a second
    // wait, so the object is checked again before its attachment is stored.
    const QPointer<InterviewSettingsActions> self(this);
    const std::optional<InterviewJdSelectorResult> result = co_await showInterviewJdSelectorDialog(
        m_services.dialogs, m_services.jdAnalyses, m_viewModel.settings().record().jdAttachment);
    if (!self || !result)
        co_return;
    if (const auto* selected = std::get_if<InterviewJdSelected>(&*result)) {
        m_viewModel.settings().setInterviewJdAttachment(selected->attachment);
        co_return;
    }
    QVariant pickerExtra = QVariant::fromValue(InterviewJdPickerRouteExtra{});
    const QVariant picked
        = co_await m_services.navigator.pushLocation(u"/copilot/interview/jd-picker"_qs, std::move(pickerExtra));
    if (!self)
        co_return;
    if (const auto attachment = route_extra::as<InterviewJdAttachment>(picked))
        m_viewModel.settings().setInterviewJdAttachment(*attachment);
}

AppLayoutData InterviewSettingsActions::layout() const
{
    // Evaluated when an action starts and passed by value, so a window resized while the hotword
    // editor is open changes its form only at the next opening.
    return AppLayoutData(m_usesExpandedContent ? AppLayoutSize::Expanded : AppLayoutSize::Compact);
}

QCoro::Task<void> InterviewSettingsActions::selectRegion()
{
    // No check follows the wait because nothing of this object is used after it.
    co_await presentEdgeNodePicker(layout(), m_services.dialogs, m_services.navigator, m_viewModel.edgeNodes(),
                                   m_viewModel.settings());
}

QCoro::Task<void> InterviewSettingsActions::manageTerms()
{
    // `this` serves as the screen: the callee holds it in a QPointer and stays silent if it goes
    // while the editor is open.
    co_await presentHotwordSettings(layout(), m_services.dialogs, m_services.navigator, m_services.notifications,
                                    m_viewModel.hotwords(), m_viewModel.settings(), this);
}

QCoro::Task<void> InterviewSettingsActions::selectResume()
{
    const QPointer<InterviewSettingsActions> self(this);
    const std::optional<Thread> chosen = co_await showResumeSelectDialog(m_services.dialogs, m_viewModel);
    // The optional is passed on as it is, so the test for a value is what keeps a dismissed dialog
    // from handing an empty resume to the settings.
    if (self && chosen)
        m_viewModel.settings().setInterviewResume(chosen);
}

QCoro::Task<void> InterviewSettingsActions::selectLanguage()
{
    const QPointer<InterviewSettingsActions> self(this);
    const std::optional<SpeechLanguage> chosen
        = co_await showSpeechLanguageDialog(m_services.dialogs, m_viewModel.settings().record().speechLanguage);
    // A dialog closed without a choice gives none, and the spoken language stays as it was.
    if (self && chosen)
        m_viewModel.settings().setInterviewSpeechLanguage(*chosen);
}

QCoro::Task<void> InterviewSettingsActions::selectTranslation()
{
    const QPointer<InterviewSettingsActions> self(this);
    // This reference is used only to fill the call's arguments, which are copied. It is not read
    // again after the wait, when the record may have changed.
    const InterviewCopilotSessionSettings& record = m_viewModel.settings().record();
    const std::optional<TranslationTargetChoice> chosen
        = co_await showTranslationLanguageDialog(m_services.dialogs, record.speechLanguage, record.translateTo);
    // Two levels of "none" meet here. An empty `chosen` means the dialog was left and nothing is
    // written, while a choice with an empty target is written and turns translation off.
    if (self && chosen)
        m_viewModel.settings().setTranslateTo(chosen->target);
}

QCoro::Task<void> InterviewSettingsActions::requestMicrophonePermission()
{
    const QPointer<InterviewSettingsActions> self(this);
    // An error counts like a refusal here: only a successful request that was granted writes to
    // the settings, so this method can never take a permission back.
    const Result<bool> granted = co_await m_services.microphonePermission.request();
    // A refusal changes nothing.
    if (self && granted.ok() && granted.value())
        m_viewModel.settings().setMicrophonePermissionGranted(true);
}

QCoro::Task<void> InterviewSettingsActions::scanPairingCode()
{
    const QPointer<InterviewSettingsActions> self(this);
    // The written test's scanner, reading only the interview relay's codes.
    const QVariant scanned = co_await m_services.navigator.pushLocation(u"/copilot/written-test/scanner"_qs,
                                                                        QVariant::fromValue(PcRelayPurpose::interview));
    // Leaving the scanner without a code gives no string, and an empty one is dropped too, so
    // listeners get only a non-empty address.
    if (self && scanned.typeId() == QMetaType::QString && !scanned.toString().isEmpty())
        emit pairingAddressScanned(scanned.toString());
}

void InterviewSettingsActions::checkMicrophonePermission()
{
    runDetached(this, readMicrophonePermission());
}

// Unlike the request, this writes in both directions: granted sets true and any other status sets
// false. A permission withdrawn in the system settings is therefore noticed at the next check.
QCoro::Task<void> InterviewSettingsActions::readMicrophonePermission()
{
    const QPointer<InterviewSettingsActions> self(this);
    const Result<MicrophonePermissionStatus> status = co_await m_services.microphonePermission.status();
    // Without a permission service the value stays as it was.
    if (self && status.ok())
        m_viewModel.settings().setMicrophonePermissionGranted(status.value() == MicrophonePermissionStatus::granted);
}

void InterviewSettingsActions::showPermissionSettingsDialog()
{
    runDetached(this, openPermissionSettings());
}

QCoro::Task<void> InterviewSettingsActions::openPermissionSettings()
{
    const QPointer<InterviewSettingsActions> self(this);
    // Named, like every route awaited here (see showResumeSelectDialog).
    DialogRoute route{.dialog
                      = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewPermissionSettingsDialog.qml"_qs),
                      .viewModel = this};
    const QVariant answer = co_await m_services.dialogs.showDialog(std::move(route));
    // Only the exact string "settings" goes on. Closing the dialog in another way gives a
    // different value or none, and ends here.
    if (!self || answer != QVariant(u"settings"_qs))
        co_return;
    const Result<void> opened = co_await m_services.microphonePermission.openAppSettings();
    // Only a failure to open the settings is reported. The permission itself is not read again
    // here; that takes a call of checkMicrophonePermission().
    if (self && opened.error())
        m_services.notifications.showMessageBar(qtTrId("interview_permission_settings_unavailable"));
}

} // namespace vantoro
