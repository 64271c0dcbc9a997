#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>

namespace vantoro::test {

// The desktop's screen saver on the tests' private session bus, on a connection of its own.
// It hands out cookies 41, 42, … and can hold back its answers to Inhibit. Only calls from
// this process count; others get cookie 0.
class FakeScreenSaver final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    struct Inhibition {
        QString application;
        QString reason;
    };

    FakeScreenSaver();
    ~FakeScreenSaver() override;

    // False where the bus is missing or the name is taken.
    [[nodiscard]] bool start();
    void answerHeldInhibits();

    bool holdInhibits = false;
    QList<Inhibition> inhibitions;
    QList<uint> releases;

public slots:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);

private:
    [[nodiscard]] bool fromThisProcess() const;

    QDBusConnection m_bus;
    QList<QDBusMessage> m_heldReplies;
};

} // namespace vantoro::test
