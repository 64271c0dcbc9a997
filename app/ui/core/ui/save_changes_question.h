#pragma once

#include <QCoroTask>

class QObject;

namespace vantoro {

class DialogPresenter;

// What the user answered when asked about unsaved edits: "Cancel" or closing the dialog keeps
// the editor open, "Discard" leaves without the edits, and "Save" (offered only when the
// editor's model sets `offersSave`) saves first.
enum class SaveChangesAnswer { keepEditing, discard, save };

// Asks about the unsaved edits of the editor whose model is `editor`.
[[nodiscard]] QCoro::Task<SaveChangesAnswer> askToSaveChanges(DialogPresenter& dialogs, QObject* editor);

} // namespace vantoro
