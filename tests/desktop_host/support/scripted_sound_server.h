#pragma once

#include "os/sound_server.h"
#include "utils/completer.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <vector>

namespace vantoro::test {

// A sound server the test drives: it answers on later turns of the event loop, as a real one
// does, can hold stream openings until the test lets them go, and plays what the test gives it.
class ScriptedSoundServer final : public host::SoundServer {
    Q_OBJECT

public:
    [[nodiscard]] QCoro::Task<Result<host::SoundDevices>> devices() override;
    [[nodiscard]] QCoro::Task<Result<StreamId>> openRecordStream(QString device) override;
    void closeRecordStream(StreamId stream) override;

    // What `devices` answers, unless a reason makes it fail with that server reason.
    host::SoundDevices current{.outputMonitor = u"speakers.monitor"_qs, .input = u"microphone"_qs};
    QString unreachableReason;
    // Devices whose streams fail to open, with the server's reason.
    std::map<QString, QString> failingDevices;
    // Devices whose streams the server would give another format than asked.
    QSet<QString> otherFormatDevices;
    // While true, openings wait for `releaseOpenings`.
    bool holdOpenings = false;
    void releaseOpenings();

    // The device each open stream records.
    [[nodiscard]] const std::map<StreamId, QString>& openStreams() const { return m_open; }
    [[nodiscard]] std::optional<StreamId> streamOn(const QString& device) const;
    [[nodiscard]] const QStringList& openedDevices() const { return m_opened; }

    // Delivers samples of `device`'s stream, as the loop's thread posts them.
    void play(const QString& device, QList<float> samples);
    // The server ends the stream of `device`, as when the device goes.
    void endStreamOn(const QString& device);
    void changeDevices(host::SoundDevices devices);

private:
    std::map<StreamId, QString> m_open;
    QStringList m_opened;
    std::vector<Completer<bool>> m_held;
    StreamId m_next = 1;
};

} // namespace vantoro::test
