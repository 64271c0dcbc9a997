#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantoro {

// A dialog that changes one record: it runs its action while open, closes itself when
// the action succeeded and stays open when it failed (the action shows what went wrong).
class RecordActionDialogModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screens that change records make it")
    Q_PROPERTY(QString initialText MEMBER m_initialText CONSTANT)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    // True when the change took effect.
    using Action = std::function<QCoro::Task<bool>(QString)>;

    RecordActionDialogModel(QString initialText, Action action, QObject* parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    // A press while the action runs does nothing.
    Q_INVOKABLE void submit(const QString& text = {});

signals:
    void runningChanged();
    void succeeded();

private:
    QCoro::Task<void> run(QString text);

    QString m_initialText;
    Action m_action;
    bool m_running = false;
};

} // namespace vantoro
