#pragma once

#include "utils/dialog_presenter.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

class QQmlEngine;

namespace vantoro {

namespace detail {
class DialogEnding;
}

// Shows dialogs made by a QML engine over the window of a host item. A dialog that goes away
// with its host, or is asked for before there is a host, completes with nothing.
class QmlDialogPresenter final : public DialogPresenter {
public:
    QmlDialogPresenter(QQmlEngine& engine, QQuickItem& host);
    // For a root view whose item is made after the services that show dialogs.
    explicit QmlDialogPresenter(QQmlEngine& engine);
    // Dialogs still open, or gone with their host but not yet handed on, complete here: at
    // exit no event loop is left to hand them on, and whoever awaits them would stay suspended.
    ~QmlDialogPresenter() override;
    QmlDialogPresenter(const QmlDialogPresenter&) = delete;
    QmlDialogPresenter& operator=(const QmlDialogPresenter&) = delete;
    QmlDialogPresenter(QmlDialogPresenter&&) = delete;
    QmlDialogPresenter& operator=(QmlDialogPresenter&&) = delete;

    void setHost(QQuickItem& host) { m_host = &host; }

    [[nodiscard]] QCoro::Task<QVariant> showDialog(DialogRoute route) override;

private:
    QQmlEngine& m_engine;
    QPointer<QQuickItem> m_host;
    // One per dialog whose outcome was not handed on yet; each lives in its `showDialog`.
    QList<QPointer<detail::DialogEnding>> m_endings;
};

} // namespace vantoro
