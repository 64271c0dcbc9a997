#pragma once

#include <QObject>

namespace vantoro {

// Whether the app is in the foreground, and when that changes; the live interview passes it
// on to the phone microphone.
class AppLifecycle : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual bool isForeground() const = 0;

signals:
    void foregroundChanged(bool foreground);

protected:
    explicit AppLifecycle(QObject* parent = nullptr);
};

} // namespace vantoro
