/*
 * Holds the name and description being typed for a new or existing answer prompt, saves them and
 * decides whether the editor may close. The `guarded` form limits the text's length, shows a save
 * error inside the editor and may ask before changes are dropped; the other form does none of this
 * and reports errors as a toast. `submit()` and `requestClose()` are the entry points from the
 * dialog, and both end in `closeRequested` when it may go.
 */
#include "ui/interview/prompts/answer_prompt_editor_model.h"

#include "ui/core/ui/save_changes_question.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"

namespace vantoro {

namespace {

// Empty for a new prompt, so the editor starts with blank fields.
QString instructionText(const std::optional<InterviewAnswerInstruction>& editing, bool name)
{
    if (!editing)
        return {};
    return name ? editing->name() : editing->description();
}

} // namespace

// `m_name` and `m_description` are read from `m_editing`, and the guard starts from both. Members
// are set up in the order of their declarations, so the header has to keep `m_editing` first and
// `m_guard` after the two texts.
AnswerPromptEditorModel::AnswerPromptEditorModel(CopilotAnswerInstructions& prompts,
                                                 std::optional<InterviewAnswerInstruction> editing, bool guarded,
                                                 Services services, QObject* parent)
    : QObject(parent)
    , m_prompts(&prompts)
    , m_editing(std::move(editing))
    , m_guarded(guarded)
    , m_services(services)
    , m_name(instructionText(m_editing, true))
    , m_description(instructionText(m_editing, false))
    , m_guard(m_name, m_description)
{
}

void AnswerPromptEditorModel::setName(const QString& name)
{
    m_name = m_guarded ? firstCodePoints(name, AnswerPromptEditGuard::kNameLimit) : name;
    // Also when the text was cut back to what it was, so that the field drops the excess.
    emit changed();
}

void AnswerPromptEditorModel::setDescription(const QString& description)
{
    // Without the guard the text is taken at any length here, and a limit shows only through the
    // counter or a failed save.
    m_description = m_guarded ? firstCodePoints(description, AnswerPromptEditGuard::kDescriptionLimit) : description;
    emit changed();
}

QString AnswerPromptEditorModel::nameCounter() const
{
    return codePointCounter(m_name, AnswerPromptEditGuard::kNameLimit);
}

QString AnswerPromptEditorModel::descriptionCounter() const
{
    return codePointCounter(m_description, AnswerPromptEditGuard::kDescriptionLimit);
}

void AnswerPromptEditorModel::setSubmitting(bool submitting)
{
    // The flag and the guard's copy are set together, since the unguarded close asks the one and
    // the guarded close the other.
    m_submitting = submitting;
    m_guard.setSubmitting(submitting);
    emit changed();
}

void AnswerPromptEditorModel::submit()
{
    // `runSubmit()` sets the flag before its first wait, so a second press during a save finds it
    // set and starts nothing.
    if (!m_submitting)
        runDetached(this, runSubmit());
}

QCoro::Task<void> AnswerPromptEditorModel::runSubmit()
{
    if (!m_prompts)
        co_return;
    // Needs no signal of its own: `setSubmitting()` emits `changed` right after, which removes the
    // old message from view.
    m_failureText.clear();
    setSubmitting(true);
    // A new id, which an edit replaces with the edited prompt's.
    InterviewAnswerInstruction made(m_name, m_description);
    const QPointer<AnswerPromptEditorModel> self(this);
    // A prompt given at the start is replaced by the new text; without one the text is added as a
    // new prompt.
    QCoro::Task<Result<bool>> saving = m_editing
        ? m_prompts->updateInterviewAnswerInstruction(*m_editing, std::move(made))
        : m_prompts->addInterviewAnswerInstruction(std::move(made));
    // The editor may be deleted during this wait, hence the check of `self` before any member is
    // touched.
    const Result<bool> saved = co_await std::move(saving);
    if (!self)
        co_return;
    // Before the result is looked at, so that a failed save leaves the editor usable for another
    // try.
    setSubmitting(false);
    if (saved.error()) {
        if (m_guarded) {
            m_failureText = answerPromptErrorMessage(saved.failure());
            emit changed();
        } else {
            m_services.notifications.showErrorToast(saved.toString());
        }
        co_return;
    }
    // The guard is told first, so a close request set off by the signal meets it already released.
    m_guard.allowClose();
    emit closeRequested();
}

void AnswerPromptEditorModel::requestClose()
{
    if (!m_guarded) {
        // A close during a save is ignored; otherwise the editor closes and unsaved text is
        // dropped without a question.
        if (!m_submitting)
            emit closeRequested();
        return;
    }
    // The guard was built with the opening texts and is now given the current ones; its answer
    // alone decides.
    switch (m_guard.requestClose(m_name, m_description)) {
    case AnswerPromptEditGuard::CloseStep::ignore:
        return;
    case AnswerPromptEditGuard::CloseStep::close:
        emit closeRequested();
        return;
    case AnswerPromptEditGuard::CloseStep::askFirst:
        runDetached(this, askToDiscard());
        return;
    }
}

QCoro::Task<void> AnswerPromptEditorModel::askToDiscard()
{
    const QPointer<AnswerPromptEditorModel> self(this);
    const SaveChangesAnswer answer = co_await askToSaveChanges(m_services.dialogs, this);
    // `self` comes first as the guard is a member. The guard hears of every answer, not just
    // `discard`, so it knows that the question is over.
    if (self && m_guard.confirmationClosed(answer == SaveChangesAnswer::discard))
        emit closeRequested();
}

QString answerPromptErrorMessage(const Failure& failure)
{
    const auto* rule = dynamic_cast<const InterviewAnswerInstructionValidationException*>(failure.get());
    // A failure that is no validation error makes the cast null and is treated like `duplicateId`,
    // which has no text of its own: both end at the general message below.
    switch (rule ? rule->failure() : InterviewAnswerInstructionValidationFailure::duplicateId) {
    case InterviewAnswerInstructionValidationFailure::emptyName:
        return qtTrId("interview_prompt_empty_name");
    case InterviewAnswerInstructionValidationFailure::nameTooLong:
        return qtTrId("interview_prompt_name_too_long");
    case InterviewAnswerInstructionValidationFailure::emptyDescription:
        return qtTrId("interview_prompt_empty_content");
    case InterviewAnswerInstructionValidationFailure::descriptionTooLong:
        return qtTrId("interview_prompt_content_too_long");
    case InterviewAnswerInstructionValidationFailure::duplicateId:
        break;
    }
    return qtTrId("interview_prompt_save_failed");
}

} // namespace vantoro
