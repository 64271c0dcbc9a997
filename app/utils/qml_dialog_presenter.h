#pragma once

#include "utils/dialog_presenter.h"

#include <QPointer>
#include <QQuickItem>

class QQmlEngine;

namespace vantoro {

// Shows dialogs made by a QML engine over the window of a host item. A dialog that goes away
// with its host, or is asked for before there is a host, completes with nothing.
class QmlDialogPresenter final : public DialogPresenter {
public:
    QmlDialogPresenter(QQmlEngine& engine, QQuickItem& host);
    // For a root view whose item is made after the services that show dialogs.
    explicit QmlDialogPresenter(QQmlEngine& engine);

    void setHost(QQuickItem& host) { m_host = &host; }

    [[nodiscard]] QCoro::Task<QVariant> showDialog(DialogRoute route) override;

private:
    QQmlEngine& m_engine;
    QPointer<QQuickItem> m_host;
};

} // namespace vantoro
