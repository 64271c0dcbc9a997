/*
 * Holds the typed texts apart from the item they came from and writes them through the list's
 * store or update command. A derived editor calls checkFilled() first, then save() with the pair
 * it built. The saving and ended flags steer that save: the first refuses a second one, the second
 * silences its toast.
 */
#include "knowledge_base_item_editor.h"

#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "utils/notification/notification.h"

#include <QDateTime>

namespace vantoro {

namespace {

// A new item's id only tells it apart until the service gives it one.
QaPair newItemPlaceholder()
{
    return QaPair{.id = QString::number(QDateTime::currentMSecsSinceEpoch()), .question = {}, .answer = {}};
}

} // namespace

// The texts are copied from m_item, so they must stay declared after it: members are initialized
// in the order of their declaration.
KnowledgeBaseItemEditor::KnowledgeBaseItemEditor(KnowledgeBaseViewModel& items, NotificationManager& notifications,
                                                 std::optional<QaPair> item, QObject* parent)
    : QObject(parent)
    , m_items(&items)
    , m_notifications(notifications)
    , m_creating(!item.has_value())
    , m_item(item.value_or(newItemPlaceholder()))
    , m_question(m_item.question)
    , m_answer(m_item.answer)
{
}

QString KnowledgeBaseItemEditor::title() const
{
    if (m_creating)
        //% "Add knowledge item"
        return qtTrId("knowledge_base_add_item");
    //% "Knowledge item"
    return qtTrId("knowledge_base_item_title");
}

void KnowledgeBaseItemEditor::setQuestion(const QString& question)
{
    if (question == m_question)
        return;
    m_question = question;
    emit changed();
}

void KnowledgeBaseItemEditor::setAnswer(const QString& answer)
{
    if (answer == m_answer)
        return;
    m_answer = answer;
    emit changed();
}

bool KnowledgeBaseItemEditor::checkFilled() const
{
    // White space alone counts as blank: "  " trims to an empty text and is refused.
    if (!m_question.trimmed().isEmpty() && !m_answer.trimmed().isEmpty())
        return true;
    //% "Enter matching keywords and a reference answer"
    m_notifications.showErrorToast(qtTrId("knowledge_base_item_missing"));
    return false;
}

QCoro::Task<bool> KnowledgeBaseItemEditor::save(QaPair pair)
{
    const QPointer<KnowledgeBaseViewModel> items = m_items;
    // A refused save answers false without a toast, just as a failed one does, so callers cannot
    // tell the two apart.
    if (m_saving || !items)
        co_return false;
    m_saving = true;
    emit changed();
    const QPointer<KnowledgeBaseItemEditor> self(this);
    auto& command = m_creating ? items->storeQaPair() : items->updateQaPair();
    co_await command.execute(std::move(pair));
    // The command belongs to the view model, so that pointer is tested before the command's result
    // is read.
    const bool stored = items && command.result() && command.result()->ok();
    // The outcome is a local by now, so it can still be returned when the editor is gone.
    if (!self)
        co_return stored;
    m_saving = false;
    emit changed();
    if (m_ended)
        co_return stored;
    if (stored)
        //% "Updated successfully"
        m_notifications.showInfoToast(qtTrId("knowledge_base_item_saved"));
    else
        //% "An error occurred, please try again later."
        m_notifications.showErrorToast(qtTrId("knowledge_base_error"));
    co_return stored;
}

} // namespace vantoro
