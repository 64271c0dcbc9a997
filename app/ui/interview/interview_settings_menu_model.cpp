/*
 * Backs a settings menu shown over a running interview session and keeps no settings of its own:
 * getters read the view model's settings and setters write straight back to them. Changes there
 * return as the single `changed` signal, on which QML reads the properties again. The view model
 * is held weakly and may go first; getters then give fallback values and setters do nothing.
 * `showInterviewSettingsMenu` owns the model for as long as its dialog is open.
 */
#include "ui/interview/interview_settings_menu_model.h"

#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/prompts/answer_prompt_dialogs.h"
#include "ui/interview/prompts/model_tier_dialog.h"
#include "ui/interview/settings/interview_settings_rules.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"

#include <QUrl>

namespace vantoro {

InterviewSettingsMenuModel::InterviewSettingsMenuModel(CopilotViewModel& viewModel, DialogPresenter& dialogs,
                                                       NotificationManager& notifications, QObject* parent)
    : QObject(parent)
    , m_viewModel(&viewModel)
    , m_dialogs(dialogs)
    , m_prompts(new AnswerPromptDialogs(viewModel, AnswerPromptDialogs::Screen::session,
                                        {.dialogs = dialogs, .notifications = notifications}, this))
{
    // Signals chained to one signal: whichever source changes, QML reads all the properties again.
    // A new property therefore needs no signal of its own as long as its value comes from one of
    // these sources.
    connect(&viewModel.settings(), &CopilotSettings::changed, this, &InterviewSettingsMenuModel::changed);
    connect(&viewModel.answerInstructions(), &CopilotAnswerInstructions::changed, this,
            &InterviewSettingsMenuModel::changed);
    // `tierLabel()` depends on this one, as its text changes when the load gets a result or an
    // error.
    connect(viewModel.load(), &CommandBase::changed, this, &InterviewSettingsMenuModel::changed);
    // Qt clears each QPointer before it emits `destroyed`, so getters called while the sheet
    // closes already find `m_viewModel` null.
    connect(&viewModel, &QObject::destroyed, this, &InterviewSettingsMenuModel::closeRequested);
}

bool InterviewSettingsMenuModel::hasTier() const
{
    return m_viewModel && m_viewModel->settings().record().modelTier;
}

QString InterviewSettingsMenuModel::tierLabel() const
{
    if (!m_viewModel)
        return {};
    // An empty result is not a failure: the flag passed on is true only when the load has answered
    // with an error.
    const auto& loaded = m_viewModel->load()->result();
    return modelTierRow(m_viewModel->settings().record().modelTier, loaded && loaded->error()).caption;
}

QString InterviewSettingsMenuModel::tierDescription() const
{
    // `hasTier()` covers both a lost view model and a missing tier, so the two dereferences after
    // it need no checks of their own.
    return hasTier() ? m_viewModel->settings().record().modelTier->description : QString();
}

QString InterviewSettingsMenuModel::tierShortLabel() const
{
    return hasTier() ? m_viewModel->settings().record().modelTier->shortLabel : QString();
}

bool InterviewSettingsMenuModel::knowledgeBaseEnabled() const
{
    return m_viewModel && m_viewModel->settings().record().knowledgeBaseEnabled;
}

bool InterviewSettingsMenuModel::autoJumpToNewQuestion() const
{
    return m_viewModel && m_viewModel->settings().autoJumpToNewQuestion();
}

bool InterviewSettingsMenuModel::hasCurrentPrompt() const
{
    return m_viewModel && m_viewModel->settings().record().currentInterviewAnswerInstruction;
}

QString InterviewSettingsMenuModel::currentPromptName() const
{
    return hasCurrentPrompt() ? m_viewModel->settings().record().currentInterviewAnswerInstruction->name() : QString();
}

QString InterviewSettingsMenuModel::currentPromptDescription() const
{
    return hasCurrentPrompt() ? m_viewModel->settings().record().currentInterviewAnswerInstruction->description()
                              : QString();
}

QVariantList InterviewSettingsMenuModel::translationModes() const
{
    // With the view model gone, `both` is the choice marked as selected.
    const ShowTranslation shown = m_viewModel ? m_viewModel->settings().showTranslation() : ShowTranslation::both;
    const std::pair<ShowTranslation, const char*> modes[] = {
        {ShowTranslation::onlyOriginal, "interview_session_only_original"},
        {ShowTranslation::onlyTranslation, "interview_session_only_translation"},
        {ShowTranslation::both, "interview_session_both"},
    };
    QVariantList maps;
    for (const auto& [mode, text] : modes) {
        // "value" is the enum's number, the same one `setShowTranslation()` takes back from QML.
        maps << QVariantMap{
            {u"text"_qs, qtTrId(text)}, {u"value"_qs, static_cast<int>(mode)}, {u"selected"_qs, mode == shown}};
    }
    return maps;
}

void InterviewSettingsMenuModel::selectTier()
{
    // The dialog task runs detached because a call from QML cannot wait for it.
    if (hasTier())
        runDetached(this, selectModelTier(m_dialogs, &m_viewModel->settings()));
}

void InterviewSettingsMenuModel::setKnowledgeBaseEnabled(bool enabled)
{
    if (m_viewModel)
        m_viewModel->settings().setInterviewKnowledgeBaseEnabled(enabled);
}

void InterviewSettingsMenuModel::setAutoJumpToNewQuestion(bool enabled)
{
    if (m_viewModel)
        m_viewModel->settings().setAutoJumpToNewQuestion(enabled);
}

void InterviewSettingsMenuModel::showPrompts()
{
    if (m_viewModel)
        runDetached(this, m_prompts->showList());
}

void InterviewSettingsMenuModel::setShowTranslation(int show)
{
    // QML hands over a plain int, so the range is checked before the cast: -1, or one more than
    // `both`, is dropped without a signal. `both` has to stay the highest enumerator, or a mode
    // added after it would be refused here.
    if (m_viewModel && show >= 0 && show <= static_cast<int>(ShowTranslation::both))
        m_viewModel->settings().setShowTranslation(static_cast<ShowTranslation>(show));
}

QCoro::Task<void> showInterviewSettingsMenu(DialogPresenter& dialogs, NotificationManager& notifications,
                                            QPointer<CopilotViewModel> viewModel)
{
    // The caller may have started this after the session's view model went; the reference taken
    // below needs a live one.
    if (!viewModel)
        co_return;
    // Lives until the sheet has closed.
    InterviewSettingsMenuModel menu(*viewModel, dialogs, notifications);
    // Named: GCC 12 lets the presenter's frame destroy a braced route again after this frame has gone.
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewSettingsMenu.qml"_qs),
                      .viewModel = &menu};
    // The wait keeps this frame, and with it `menu`, alive while QML uses the raw pointer in the
    // route.
    co_await dialogs.showDialog(std::move(route));
}

} // namespace vantoro
