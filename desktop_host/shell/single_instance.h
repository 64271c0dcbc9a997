#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

namespace vantoro::host {

// One program per user: the first start listens on a socket only its user can reach; a later
// start asks it to show its window and goes. A socket left by a program that is gone is removed.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        first, // this process runs the program
        another, // the running program was asked to show its window
    };

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);

    // "vantoro.socket" in the user's runtime directory.
    [[nodiscard]] static QString defaultSocketPath();

    [[nodiscard]] Claim claim();

Q_SIGNALS:
    void reopenRequested();

private:
    void readRequest(QLocalSocket& peer);

    QString m_socketPath;
    QLocalServer m_server;
};

} // namespace vantoro::host
