#pragma once

#include "knowledge_base_item_editor.h"

#include <QCoroTask>

#include <optional>

namespace vantoro {

class DialogPresenter;

// The item editor as a dialog: it always edits and stores the texts trimmed.
class KnowledgeBaseItemDialogModel final : public KnowledgeBaseItemEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by showKnowledgeBaseItemDialog")

public:
    KnowledgeBaseItemDialogModel(KnowledgeBaseViewModel& items, NotificationManager& notifications,
                                 std::optional<QaPair> qaPair, QObject* parent = nullptr);

    // "Save": once stored the dialog closes with true; a failure keeps it open as typed.
    Q_INVOKABLE void submit();
    // The dialog is gone: a save still running ends unreported.
    void close() { end(); }
    // Completes once no save runs.
    QCoro::Task<void> settled();

signals:
    void saved();

private:
    QCoro::Task<void> store();
};

// Opens the item dialog over the screen: true after a save, false after "Cancel", none when it
// was closed otherwise. A save it started has ended by the time it completes, so a reload that
// follows shows the item.
[[nodiscard]] QCoro::Task<std::optional<bool>> showKnowledgeBaseItemDialog(DialogPresenter& dialogs,
                                                                           KnowledgeBaseViewModel& items,
                                                                           NotificationManager& notifications,
                                                                           std::optional<QaPair> qaPair);

} // namespace vantoro
