/*
 * Runs one asynchronous action at a time for a dialog and reports its progress and success by
 * signals.
 */
#include "ui/core/ui/record_action_dialog_model.h"

#include "utils/detached.h"

#include <QPointer>

namespace vantoro {

RecordActionDialogModel::RecordActionDialogModel(QString initialText, Action action, QObject* parent)
    : QObject(parent)
    , m_initialText(std::move(initialText))
    , m_action(std::move(action))
{
}

void RecordActionDialogModel::submit(const QString& text)
{
    if (m_running)
        return;
    runDetached(this, run(text));
}

QCoro::Task<void> RecordActionDialogModel::run(QString text)
{
    // Set before the first suspension, so a second submit returns early.
    m_running = true;
    emit runningChanged();
    // The model may be destroyed while the action runs; after the await, members are touched only
    // if it still exists.
    const QPointer<RecordActionDialogModel> self(this);
    const bool done = co_await m_action(std::move(text));
    if (!self)
        co_return;
    m_running = false;
    emit runningChanged();
    if (done)
        emit succeeded();
}

} // namespace vantoro
