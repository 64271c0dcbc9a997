#pragma once

#include <QObject>

namespace vantoro::host {

// Keys that reach the program wherever the focus is.
class GlobalHotkeys : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~GlobalHotkeys() override = default;
    GlobalHotkeys(const GlobalHotkeys&) = delete;
    GlobalHotkeys& operator=(const GlobalHotkeys&) = delete;

    // False when the desktop refuses the combination (another program holds it, or there is
    // no way to take keys system-wide). A registered id is replaced.
    [[nodiscard]] virtual bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) = 0;
    // Unknown ids are ignored.
    virtual void unregisterKey(quint32 id) = 0;

Q_SIGNALS:
    void pressed(quint32 id);
};

} // namespace vantoro::host
