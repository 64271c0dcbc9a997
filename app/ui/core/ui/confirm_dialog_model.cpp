/*
 * Turns a question's texts into a model, shows it through the presenter and reduces the dialog's
 * answer to yes or no.
 */
#include "ui/core/ui/confirm_dialog_model.h"

#include "utils/dialog_presenter.h"

#include <QUrl>
#include <QVariant>

namespace vantoro {

ConfirmDialogModel::ConfirmDialogModel(Texts texts, QObject* parent)
    : QObject(parent)
    , m_title(std::move(texts.title))
    , m_iconName(std::move(texts.iconName))
    , m_message(std::move(texts.message))
    , m_confirmText(std::move(texts.confirmText))
    , m_destructive(texts.destructive)
{
}

bool ConfirmDialogModel::confirmed(const QVariant& result)
{
    // The type is tested first because QVariant::toBool also turns most non-empty strings into
    // true; closing with no value then counts as no.
    return result.typeId() == QMetaType::Bool && result.toBool();
}

QCoro::Task<bool> askToConfirm(DialogPresenter& dialogs, ConfirmDialogModel::Texts texts)
{
    // Lives until the dialog has closed.
    ConfirmDialogModel question(std::move(texts));
    // The route holds a bare pointer to the local model, which the suspended coroutine keeps
    // alive.
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/core/ui/ConfirmDialog.qml"_qs), .viewModel = &question};
    co_return ConfirmDialogModel::confirmed(co_await dialogs.showDialog(std::move(route)));
}

} // namespace vantoro
