#pragma once

#include <QObject>

namespace vantoro::host {

// The desktop's tray item: an icon whose menu shows the main window or quits the program.
class Tray : public QObject {
    Q_OBJECT

public:
    // Whether the desktop shows tray items at all; without one, nothing could bring a hidden
    // window back.
    [[nodiscard]] virtual bool isAvailable() const = 0;
    virtual void show() = 0;
    // A short message from the tray item, where the desktop shows such messages.
    virtual void showMessage(const QString& title, const QString& message) = 0;

Q_SIGNALS:
    void showWindowRequested();
    void quitRequested();

protected:
    using QObject::QObject;
};

} // namespace vantoro::host
