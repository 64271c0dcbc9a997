/*
 * Plays a platform microphone recorder from a script, with the test holding the other end. The
 * adapter given to the app forwards each step to a shared ScriptedAudioRecorder, which logs it,
 * looks up its answer, and then succeeds, fails or waits for release(). A step changes the
 * recording flag only once it has succeeded. Sound, failures and the end of the stream go into the
 * sink of the latest start, and are dropped before the first one.
 */
#include "support/scripted_audio_recorder.h"

#include "utils/general_exception.h"

namespace vantoro::test {

namespace {

QString name(RecorderStep step)
{
    switch (step) {
    case RecorderStep::open:
        return u"open"_qs;
    case RecorderStep::start:
        return u"start"_qs;
    case RecorderStep::stop:
        return u"stop"_qs;
    case RecorderStep::close:
        return u"close"_qs;
    }
    // Each enumerator returns above, so a new step needs its own case; getting here is undefined
    // behaviour in a release build.
    Q_UNREACHABLE();
}

Error scriptedFailure(RecorderStep step)
{
    return Error{makeFailure<GeneralException>(u"scripted "_qs + name(step) + u" failure"_qs)};
}

// Shares ownership of the recorder, so the test can still inspect it after the app has destroyed
// this adapter.
class Adapter final : public MicrophoneAudioRecorder {
public:
    explicit Adapter(std::shared_ptr<ScriptedAudioRecorder> recorder)
        : m_recorder(std::move(recorder))
    {
    }

    QCoro::Task<Result<void>> open() override { return ScriptedAudioRecorder::answer(m_recorder, RecorderStep::open); }
    QCoro::Task<Result<void>> start(StreamController<QByteArray> sink) override
    {
        // Kept at once: a recorder may report a failure before its start returns.
        m_recorder->setSink(std::move(sink));
        return ScriptedAudioRecorder::answer(m_recorder, RecorderStep::start);
    }
    QCoro::Task<Result<void>> stop() override { return ScriptedAudioRecorder::answer(m_recorder, RecorderStep::stop); }
    QCoro::Task<Result<void>> close() override
    {
        return ScriptedAudioRecorder::answer(m_recorder, RecorderStep::close);
    }

private:
    std::shared_ptr<ScriptedAudioRecorder> m_recorder;
};

} // namespace

ScriptedAudioRecorder::ScriptedAudioRecorder(std::map<RecorderStep, RecorderAnswer> script)
    : m_script(std::move(script))
{
}

bool ScriptedAudioRecorder::isHeld(RecorderStep step) const
{
    const auto held = m_held.find(step);
    return held != m_held.end() && !held->second.isCompleted();
}

void ScriptedAudioRecorder::deliver(const QByteArray& chunk)
{
    if (m_sink)
        m_sink->add(chunk);
}

void ScriptedAudioRecorder::failRecording(const QString& message)
{
    if (m_sink)
        m_sink->addError(makeFailure<GeneralException>(message));
}

// Leaves the recording flag alone: only a successful stop or close clears it.
void ScriptedAudioRecorder::endRecording()
{
    if (m_sink)
        m_sink->close();
}

void ScriptedAudioRecorder::release(RecorderStep step, bool succeed)
{
    const auto held = m_held.find(step);
    if (held == m_held.end())
        return;
    // Copied out and erased before completing, because the resumed code may ask for the same step
    // again and put a new entry under this key.
    auto call = held->second;
    m_held.erase(held);
    call.complete(succeed);
}

// Static and taking the pointer by value, so the suspended coroutine itself keeps the recorder
// alive through a hold. A step missing from the script succeeds.
QCoro::Task<Result<void>> ScriptedAudioRecorder::answer(std::shared_ptr<ScriptedAudioRecorder> recorder,
                                                        RecorderStep step)
{
    recorder->m_calls << name(step);
    const auto scripted = recorder->m_script.find(step);
    const RecorderAnswer answer = scripted == recorder->m_script.end() ? RecorderAnswer::succeed : scripted->second;
    if (answer == RecorderAnswer::fail)
        co_return scriptedFailure(step);
    if (answer == RecorderAnswer::hold) {
        const Completer<bool> held;
        recorder->m_held.insert_or_assign(step, held);
        if (!co_await held.future())
            co_return scriptedFailure(step);
    }
    // Reached only on success: a held start released with true sets the recording flag here, while
    // one released with false has already returned its failure and leaves it unset.
    recorder->takeEffect(step);
    co_return Ok();
}

void ScriptedAudioRecorder::takeEffect(RecorderStep step)
{
    if (step == RecorderStep::start)
        m_recording = true;
    else if (step == RecorderStep::stop || step == RecorderStep::close)
        m_recording = false;
}

ScriptedAudioRecorders::~ScriptedAudioRecorders()
{
    // A copy: an answer may resume code that makes another recorder.
    const auto made = m_made;
    for (const auto& recorder : made) {
        for (const RecorderStep step :
             {RecorderStep::open, RecorderStep::start, RecorderStep::stop, RecorderStep::close})
            recorder->release(step, false);
    }
}

std::function<std::unique_ptr<MicrophoneAudioRecorder>()> ScriptedAudioRecorders::factory()
{
    return [this] {
        m_made.push_back(std::make_shared<ScriptedAudioRecorder>(m_script));
        return std::make_unique<Adapter>(m_made.back());
    };
}

} // namespace vantoro::test
