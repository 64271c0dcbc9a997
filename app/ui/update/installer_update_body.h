#pragma once

#include "ui/update/installer_update_body_content.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The update dialog's body for an edition that downloads its own installer: what its
// updater's state shows, and the step its button takes. The button that closes the dialog is
// the dialog's own.
class InstallerUpdateBody : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the update dialog's view model")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    Q_PROPERTY(bool indeterminate READ indeterminate NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)

public:
    [[nodiscard]] const InstallerUpdateBodyContent& content() const { return m_content; }
    [[nodiscard]] QString status() const { return m_content.status; }
    [[nodiscard]] bool isError() const { return m_content.isError; }
    [[nodiscard]] bool showProgress() const { return m_content.showProgress; }
    [[nodiscard]] bool indeterminate() const { return m_content.indeterminate; }
    [[nodiscard]] double progress() const { return m_content.progress; }
    [[nodiscard]] QString dismissLabel() const { return m_content.dismissLabel; }
    [[nodiscard]] QString actionLabel() const { return m_content.actionLabel; }

    // After the body's first frame; nothing unless the edition starts on its own.
    Q_INVOKABLE virtual void start() { }
    // The button of the step shown.
    Q_INVOKABLE virtual void runAction() = 0;

signals:
    void changed();

protected:
    using QObject::QObject;

    void show(const InstallerUpdateBodyContent& content);

private:
    InstallerUpdateBodyContent m_content;
};

} // namespace vantoro
