#pragma once

#include "platform/audio/interview_audio_source.h"
#include "utils/completer.h"
#include "utils/stream_broadcast.h"

#include <QList>

#include <optional>

namespace vantoro::test {

// A capture source whose start and stop answer as the test says, and whose packets and
// failures the test emits.
class ScriptedAudioSource final : public InterviewAudioSource {
public:
    ScriptedAudioSource() = default;
    // Answers every held call, so no wait is left hanging.
    ~ScriptedAudioSource() override;

    // None: start succeeds.
    std::optional<Failure> startFailure;
    bool holdStart = false;
    bool holdStop = false;

    [[nodiscard]] Stream<InterviewAudioPacket> packets() override { return m_packets.stream(); }
    [[nodiscard]] InterviewAudioSourceStatus status() const override;
    [[nodiscard]] QCoro::Task<Result<void>> start() override;
    [[nodiscard]] QCoro::Task<Result<void>> stop(bool flush = true) override;

    void send(const InterviewAudioPacket& packet) const { m_packets.add(packet); }
    void fail(const Failure& failure) const { m_packets.addError(failure); }
    // Answers the held start or stop.
    void releaseStart();
    void releaseStop();

    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] int starts() const { return m_starts; }
    // The flush flag of every stop, in order.
    [[nodiscard]] const QList<bool>& stops() const { return m_stops; }
    [[nodiscard]] bool hasListeners() const { return m_packets.hasListeners(); }

private:
    StreamBroadcast<InterviewAudioPacket> m_packets;
    std::optional<Completer<bool>> m_heldStart;
    std::optional<Completer<bool>> m_heldStop;
    bool m_running = false;
    int m_starts = 0;
    QList<bool> m_stops;
};

} // namespace vantoro::test
