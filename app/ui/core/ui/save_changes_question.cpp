/*
 * Shows the save dialog with the editor as its model and sorts the untyped answer into three
 * outcomes.
 */
#include "ui/core/ui/save_changes_question.h"

#include "utils/dialog_presenter.h"

#include <QUrl>
#include <QVariant>

namespace vantoro {

QCoro::Task<SaveChangesAnswer> askToSaveChanges(DialogPresenter& dialogs, QObject* editor)
{
    DialogRoute question{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/SaveChangesDialog.qml"_qs),
                         .viewModel = editor};
    const QVariant answer = co_await dialogs.showDialog(std::move(question));
    if (answer.typeId() == QMetaType::QString && answer.toString() == u"save"_qs)
        co_return SaveChangesAnswer::save;
    // A bare true means Discard, not Save. False, another string or no value falls through to
    // keepEditing, which loses nothing.
    if (answer.typeId() == QMetaType::Bool && answer.toBool())
        co_return SaveChangesAnswer::discard;
    co_return SaveChangesAnswer::keepEditing;
}

} // namespace vantoro
