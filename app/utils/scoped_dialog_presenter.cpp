/*
 * Forwards dialogs to another presenter with a scope object attached; that object dies with this
 * presenter, on which `QmlDialogPresenter` ends the dialog at once.
 */
#include "utils/scoped_dialog_presenter.h"

namespace vantoro {

ScopedDialogPresenter::ScopedDialogPresenter(DialogPresenter& dialogs)
    : m_dialogs(dialogs)
    , m_scope(std::make_unique<QObject>())
{
}

ScopedDialogPresenter::~ScopedDialogPresenter() = default;

QCoro::Task<QVariant> ScopedDialogPresenter::showDialog(DialogRoute route)
{
    if (!m_scope)
        co_return QVariant();
    route.scope = m_scope.get();
    co_return co_await m_dialogs.showDialog(std::move(route));
}

} // namespace vantoro
