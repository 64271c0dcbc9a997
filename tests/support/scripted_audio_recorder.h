#pragma once

#include "platform/audio/microphone_audio_recorder.h"
#include "utils/completer.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vantoro::test {

enum class RecorderStep { open, start, stop, close };

enum class RecorderAnswer {
    succeed,
    // With a failure whose text names the step.
    fail,
    // Until the test releases the call.
    hold,
};

// One recorder the microphone source made, as the test sees it; it outlives the recorder.
class ScriptedAudioRecorder {
public:
    explicit ScriptedAudioRecorder(std::map<RecorderStep, RecorderAnswer> script);

    // How this recorder answers `step` from now on.
    void script(RecorderStep step, RecorderAnswer answer) { m_script[step] = answer; }

    // The steps asked for, in order: "open", "start", "stop", "close".
    [[nodiscard]] const QStringList& calls() const { return m_calls; }
    // Started, and neither stopped nor closed since.
    [[nodiscard]] bool isRecording() const { return m_recording; }
    [[nodiscard]] bool isHeld(RecorderStep step) const;

    // What the platform recorder hands over, into the sink of the last start.
    void deliver(const QByteArray& chunk);
    void failRecording(const QString& message);
    void endRecording();

    // Answers a held call; a successful answer takes effect as it would have at once.
    void release(RecorderStep step, bool succeed = true);

    // The adapter's side.
    [[nodiscard]] static QCoro::Task<Result<void>> answer(std::shared_ptr<ScriptedAudioRecorder> recorder,
                                                          RecorderStep step);
    void setSink(StreamController<QByteArray> sink) { m_sink = std::move(sink); }

private:
    void takeEffect(RecorderStep step);

    std::map<RecorderStep, RecorderAnswer> m_script;
    std::map<RecorderStep, Completer<bool>> m_held;
    std::optional<StreamController<QByteArray>> m_sink;
    QStringList m_calls;
    bool m_recording = false;
};

// Makes the source's recorders; each answers as the script said when it was made. It must
// outlive the source. On destruction every held call fails, so no wait is left hanging.
class ScriptedAudioRecorders {
public:
    ScriptedAudioRecorders() = default;
    ~ScriptedAudioRecorders();
    ScriptedAudioRecorders(const ScriptedAudioRecorders&) = delete;
    ScriptedAudioRecorders& operator=(const ScriptedAudioRecorders&) = delete;

    // For the recorders made from now on.
    void script(RecorderStep step, RecorderAnswer answer) { m_script[step] = answer; }
    [[nodiscard]] std::function<std::unique_ptr<MicrophoneAudioRecorder>()> factory();

    [[nodiscard]] int count() const { return static_cast<int>(m_made.size()); }
    [[nodiscard]] ScriptedAudioRecorder& at(int index) { return *m_made.at(static_cast<size_t>(index)); }
    [[nodiscard]] ScriptedAudioRecorder& last() { return *m_made.back(); }

private:
    std::map<RecorderStep, RecorderAnswer> m_script;
    std::vector<std::shared_ptr<ScriptedAudioRecorder>> m_made;
};

} // namespace vantoro::test
