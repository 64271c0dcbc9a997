#pragma once

#include "os/fragment_coalescer.h"
#include "os/sound_server.h"
#include "utils/completer.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace vantoro::host {

// The desktop's PulseAudio server (or PipeWire's Pulse service), on libpulse's threaded main
// loop. Its callbacks run on the loop's thread and only post what they read to the main thread,
// there joined into frames of at least 20 ms, so that each frame costs one hop.
// It connects on first use and again after the server went; it never starts a server itself.
class PulseSoundServer final : public SoundServer {
    Q_OBJECT

public:
    explicit PulseSoundServer(QObject* parent = nullptr);
    // Closes every stream and the connection, then stops the loop.
    ~PulseSoundServer() override;

    [[nodiscard]] QCoro::Task<Result<SoundDevices>> devices() override;
    [[nodiscard]] QCoro::Task<Result<StreamId>> openRecordStream(QString device) override;
    void closeRecordStream(StreamId stream) override;

    // What the loop's callbacks reach; defined in the source file.
    struct Query;
    struct StreamTag;
    // Runs `work` on the main thread; safe from the loop's thread.
    void post(std::function<void()> work);
    void queryFinished(Query* query);
    void contextStateChanged();
    void streamStateChanged(StreamId stream, bool ready, bool formatAsAsked, const QString& reason);
    // On the loop's thread, under its lock.
    void fragmentRead(StreamId stream, std::span<const float> samples);
    void framesFallDue();

private:
    struct Stream {
        pa_stream* handle;
        std::unique_ptr<StreamTag> tag;
        std::optional<Completer<Result<StreamId>>> opening;
    };

    [[nodiscard]] QCoro::Task<Result<void>> connected();
    // Only a stream the server ended is announced; a closed one goes without a word. A stream
    // still opening fails with `failure`.
    void endStream(std::map<StreamId, Stream>::iterator stream, const Failure& failure, bool announce);
    void releaseContext();
    [[nodiscard]] QString contextError() const;
    // Under the loop's lock.
    void queueFrame(StreamId stream, QList<float> samples);
    void armFrameTimer();
    // Hands the queued frames over in order, one at a time, so a handler may close a stream.
    void deliverFrames();
    void samplesArrived(StreamId stream, const QList<float>& samples);

    std::unique_ptr<pa_threaded_mainloop, void (*)(pa_threaded_mainloop*)> m_loop;
    // Used on the main thread under the loop's lock, and by the loop's callbacks.
    pa_context* m_context = nullptr;
    std::optional<Completer<Result<void>>> m_connecting;
    // Main thread only; the loop's thread reaches a stream through its tag.
    std::map<StreamId, Stream> m_streams;
    StreamId m_nextStream = 1;
    // Device queries under way, under the loop's lock.
    std::map<Query*, std::unique_ptr<Query>> m_queries;
    // Under the loop's lock: the streams' partial frames and the timer that sends a frame that
    // waited too long.
    FragmentCoalescer m_coalescer;
    pa_time_event* m_frameTimer = nullptr;
    std::optional<FragmentCoalescer::Time> m_frameTimerDue;
    // The frames on their way to the main thread and whether a delivery is posted, under a lock
    // of their own: taking one must not wait for the loop's thread to finish its round.
    std::mutex m_framesMutex;
    std::deque<FragmentCoalescer::Frame> m_frames;
    bool m_deliveryPosted = false;
};

} // namespace vantoro::host
