/*
 * Turns the stored answer prompts and the settings' current choice into list rows, and a tap on a
 * row into a selection. Rows are built on each read: the change signals of both sources are
 * forwarded as changed(), and QML then reads them again. Indices from QML are checked against the
 * live prompt list in instructionAt() before select, edit or remove acts on them. Edit, remove and
 * create only emit a request, while a selection runs as a detached coroutine that ends in a
 * message bar or a close request.
 */
#include "ui/interview/prompts/answer_prompt_list_model.h"

#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/settings/interview_settings_rules.h"
#include "utils/detached.h"
#include "utils/notification/notification.h"

namespace vantoro {

namespace {

// The settings screen's list is a little taller: its first row is the default style.
constexpr int kListHeightWithDefaultTile = 460;
constexpr int kListHeight = 420;

} // namespace

AnswerPromptListModel::AnswerPromptListModel(CopilotAnswerInstructions& prompts, CopilotSettings& settings,
                                             NotificationManager& notifications, bool showsDefaultTile, QObject* parent)
    : QObject(parent)
    , m_prompts(&prompts)
    , m_settings(&settings)
    , m_notifications(notifications)
    , m_showsDefaultTile(showsDefaultTile)
{
    connect(&prompts, &CopilotAnswerInstructions::changed, this, &AnswerPromptListModel::changed);
    connect(&settings, &CopilotSettings::changed, this, &AnswerPromptListModel::changed);
    // The screen went, and its view model with it.
    connect(&prompts, &QObject::destroyed, this, &AnswerPromptListModel::close);
}

QVariantList AnswerPromptListModel::rows() const
{
    QVariantList rows;
    if (!m_prompts || !m_settings)
        return rows;
    // With no current prompt no row is marked, and defaultCurrent() is true instead.
    const auto& current = m_settings->record().currentInterviewAnswerInstruction;
    for (const InterviewAnswerInstruction& instruction : m_prompts->interviewAnswerInstructions()) {
        rows << QVariantMap{{u"name"_qs, instruction.name()},
                            {u"description"_qs, instruction.description()},
                            {u"current"_qs, current && current->id() == instruction.id()}};
    }
    return rows;
}

bool AnswerPromptListModel::defaultCurrent() const
{
    // Also false once the settings are gone, so their absence doesn't read as a choice of the
    // default style.
    return m_settings && !m_settings->record().currentInterviewAnswerInstruction;
}

int AnswerPromptListModel::listHeight(int windowHeight) const
{
    return dialogListHeight(windowHeight, m_showsDefaultTile ? kListHeightWithDefaultTile : kListHeight);
}

std::optional<InterviewAnswerInstruction> AnswerPromptListModel::instructionAt(int index) const
{
    if (!m_prompts || index < 0 || index >= m_prompts->interviewAnswerInstructions().size())
        return std::nullopt;
    return m_prompts->interviewAnswerInstructions().at(index);
}

void AnswerPromptListModel::select(int index)
{
    const std::optional<InterviewAnswerInstruction> instruction = instructionAt(index);
    // An index of -1 gets no prompt from instructionAt() and goes on as the default style. Any
    // other index without a prompt, such as 5 in a list of 3, stops here, as it would otherwise
    // select the default style too.
    if (index == -1 || instruction)
        runDetached(this, runSelect(instruction));
}

QCoro::Task<void> AnswerPromptListModel::runSelect(std::optional<InterviewAnswerInstruction> instruction)
{
    if (!m_prompts)
        co_return;
    // The model may be destroyed while the selection is awaited, so its members are touched again
    // only after this pointer has been tested.
    const QPointer<AnswerPromptListModel> self(this);
    const Result<bool> selected = co_await m_prompts->selectInterviewAnswerInstruction(std::move(instruction));
    if (!self)
        co_return;
    if (selected.error()) {
        m_notifications.showMessageBar(qtTrId("interview_prompt_select_failed"));
        co_return;
    }
    emit closeRequested({});
}

void AnswerPromptListModel::edit(int index)
{
    // An index without a prompt emits nothing; that includes -1, so the default style can't be
    // edited.
    if (const auto instruction = instructionAt(index))
        emit requested(Action::edit, instruction);
}

void AnswerPromptListModel::remove(int index)
{
    if (const auto instruction = instructionAt(index))
        emit requested(Action::remove, instruction);
}

void AnswerPromptListModel::create()
{
    emit requested(Action::create, std::nullopt);
}

void AnswerPromptListModel::close()
{
    emit closeRequested({});
}

} // namespace vantoro
