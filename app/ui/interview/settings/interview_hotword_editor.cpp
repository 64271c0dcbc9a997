/*
 * Carries one editing session for interview hotwords, from opening the editor to the closing
 * message. presentHotwordSettings makes a model for a dialog or a page and waits for the value it
 * closes with. In the model, edit() keeps the draft text and its parsed terms in step, while
 * save(), generate() and requestClose() check the state first and then start a coroutine for the
 * part that has to wait. After its wait a coroutine checks that the model still exists before
 * touching a member. The ways out meet in close(), which passes on a single result.
 */
#include "ui/interview/settings/interview_hotword_editor.h"

#include "ui/core/layout/app_layout.h"
#include "ui/core/ui/save_changes_question.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/hotword_terms.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QUrl>

#include <utility>

namespace vantoro {

namespace {

// One term per line, the same layout generateTerms() gives to a merged draft.
QString joinedTexts(const QList<InterviewHotword>& hotwords)
{
    QStringList texts;
    texts.reserve(hotwords.size());
    for (const InterviewHotword& hotword : hotwords)
        texts << hotword.text;
    return texts.join(u'\n');
}

} // namespace

InterviewHotwordEditorModel::InterviewHotwordEditorModel(CopilotHotwords& hotwords, const CopilotSettings& settings,
                                                         DialogPresenter& dialogs, QObject* parent)
    : QObject(parent)
    , m_hotwords(&hotwords)
    , m_settings(&settings)
    , m_dialogs(dialogs)
    , m_openingText(joinedTexts(hotwords.interviewHotwords()))
    , m_text(m_openingText)
    , m_caret(static_cast<int>(m_openingText.size()))
    , m_terms(parseHotwordTerms(m_openingText))
{
    // Set in the body because m_initialTermKey is declared before m_terms: in the initializer list
    // it would be computed from terms not yet constructed.
    m_initialTermKey = hotwordTermsKey(m_terms);
    connect(&hotwords, &CopilotHotwords::changed, this, &InterviewHotwordEditorModel::changed);
    // Goes straight to close(), past the question about unsaved edits, since nothing is left to
    // save them into. The empty result keeps the "saved" message away.
    connect(&hotwords, &QObject::destroyed, this, [this] { close({}); });
}

bool InterviewHotwordEditorModel::saving() const
{
    // Once the hotwords have gone this reads as false, so busy() alone does not protect a call on
    // them; save() and generate() test the pointer as well.
    return m_hotwords && m_hotwords->isSaving();
}

bool InterviewHotwordEditorModel::generating() const
{
    return m_hotwords && m_hotwords->isGenerating();
}

bool InterviewHotwordEditorModel::busy() const
{
    return saving() || generating();
}

bool InterviewHotwordEditorModel::hasUnsavedChanges() const
{
    // Compares the parsed terms and not the text, so an edit that yields the same key as the
    // opening terms does not count as a change.
    return hotwordTermsKey(m_terms) != m_initialTermKey;
}

void InterviewHotwordEditorModel::edit(const QString& text, int caret)
{
    // An identical report must leave the messages standing. A caret move alone still clears them,
    // but skips the parsing.
    if (text == m_text && caret == m_caret)
        return;
    if (text != m_text) {
        m_text = text;
        m_terms = parseHotwordTerms(m_text);
    }
    m_caret = caret;
    m_errorMessage.clear();
    m_notice.clear();
    emit changed();
}

void InterviewHotwordEditorModel::setMessages(QString error, QString notice)
{
    m_errorMessage = std::move(error);
    m_notice = std::move(notice);
    emit changed();
}

void InterviewHotwordEditorModel::save()
{
    if (busy() || !m_hotwords)
        return;
    if (const std::optional<QString> problem = hotwordTermsProblem(m_terms)) {
        setMessages(*problem, {});
        return;
    }
    // The terms go in by value and live in the coroutine's frame, so typing during the save does
    // not alter what is sent.
    runDetached(this, saveTerms(m_terms));
}

QCoro::Task<void> InterviewHotwordEditorModel::saveTerms(QStringList terms)
{
    // Kept in the coroutine's frame and not in the model, so it can still be read after the model
    // has been destroyed during the wait.
    const QPointer<InterviewHotwordEditorModel> self(this);
    const auto saved = co_await m_hotwords->replaceInterviewHotwords(std::move(terms));
    if (!self)
        co_return;
    if (saved.error()) {
        setMessages(qtTrId("hotword_save_failed"), {});
        co_return;
    }
    // The initial key is still the one from opening, so hasUnsavedChanges() stays true after a
    // save. The flag lets a requestClose() that arrives now pass without a question.
    m_leaveAllowed = true;
    close(true);
}

void InterviewHotwordEditorModel::generate()
{
    if (busy() || !m_hotwords || !m_settings)
        return;
    if (!m_settings->record().resume) {
        setMessages(qtTrId("hotword_generate_needs_resume"), {});
        return;
    }
    runDetached(this, generateTerms());
}

QCoro::Task<void> InterviewHotwordEditorModel::generateTerms()
{
    const QPointer<InterviewHotwordEditorModel> self(this);
    const auto generated = co_await m_hotwords->generateInterviewHotwords();
    if (!self)
        co_return;
    if (generated.error()) {
        setMessages(qtTrId("hotword_generate_failed"), {});
        co_return;
    }
    QStringList texts;
    for (const InterviewHotword& hotword : generated.value().items)
        texts << hotword.text;
    // Reads m_terms after the wait, so terms typed while the generation ran are part of the merge.
    const QString merged = mergeHotwordDraftAndGenerated(m_terms, texts).join(u'\n');
    // The model takes the text before the field does. When the field reports the same text and end
    // caret back, edit() finds nothing new.
    edit(merged, static_cast<int>(merged.size()));
    emit textReplaced(merged);
    // After the field's own change reports, which clear the messages.
    setMessages({}, qtTrId("hotword_generated"));
}

void InterviewHotwordEditorModel::requestClose()
{
    // Once leaving is allowed, neither running work nor changed terms hold the editor open.
    // Otherwise a busy editor ignores the request, and m_confirming keeps a second Esc from
    // stacking another question on the first.
    if (m_leaveAllowed || (!busy() && !hasUnsavedChanges())) {
        close({});
        return;
    }
    if (busy() || m_confirming)
        return;
    runDetached(this, confirmDiscard());
}

QCoro::Task<void> InterviewHotwordEditorModel::confirmDiscard()
{
    const QPointer<InterviewHotwordEditorModel> self(this);
    m_confirming = true;
    const SaveChangesAnswer answer = co_await askToSaveChanges(m_dialogs, this);
    if (!self)
        co_return;
    m_confirming = false;
    // Any answer but discard returns to the editor with the draft untouched, and a later request
    // may ask again.
    if (answer != SaveChangesAnswer::discard)
        co_return;
    m_leaveAllowed = true;
    emit changed();
    // No value, so no "saved" message follows.
    close({});
}

// A page closes by popping the top page: a second request would pop the screen under it.
void InterviewHotwordEditorModel::close(const QVariant& result)
{
    if (std::exchange(m_closing, true))
        return;
    emit closeRequested(result);
}

QCoro::Task<void> presentHotwordSettings(AppLayoutData layout, DialogPresenter& dialogs, PageNavigator& navigator,
                                         NotificationManager& notifications, CopilotHotwords& hotwords,
                                         const CopilotSettings& settings, QPointer<const QObject> screen)
{
    if (hotwords.isLoading())
        co_return;
    if (hotwords.error()) {
        const auto reloaded = co_await hotwords.reloadInterviewHotwords();
        // The terms are only known to live as long as the screen, so this check comes before
        // anything else is done with the outcome.
        if (!screen)
            co_return;
        if (reloaded.error()) {
            notifications.showMessageBar(qtTrId("hotword_load_failed"));
            co_return;
        }
    }
    QVariant closedWith;
    // Routes are named: a braced temporary inside a co_await expression may be destroyed twice.
    if (layout.usesExpandedContent()) {
        // Lives until the dialog has closed.
        InterviewHotwordEditorModel model(hotwords, settings, dialogs);
        DialogRoute dialog{.dialog
                           = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewHotwordEditorDialog.qml"_qs),
                           .viewModel = &model};
        closedWith = co_await dialogs.showDialog(std::move(dialog));
    } else {
        // The page's route owns its model, whereas the dialog borrows one from this frame. The
        // signal is connected before the move, which leaves this pointer empty.
        auto model = std::make_unique<InterviewHotwordEditorModel>(hotwords, settings, dialogs);
        QObject::connect(model.get(), &InterviewHotwordEditorModel::closeRequested, &navigator,
                         [&navigator](const QVariant& result) { navigator.pop(result); });
        PageRoute page{.name = u"hotwordEditor"_qs,
                       .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/InterviewHotwordEditorPage.qml"_qs),
                       .viewModel = std::move(model)};
        closedWith = co_await navigator.push(std::move(page));
    }
    // The type is tested first because toBool() also converts other values, such as a non-empty
    // string. Leaving without saving gives an invalid variant and shows nothing.
    if (screen && closedWith.typeId() == QMetaType::Bool && closedWith.toBool())
        notifications.showMessageBar(qtTrId("hotword_saved"));
}

} // namespace vantoro
