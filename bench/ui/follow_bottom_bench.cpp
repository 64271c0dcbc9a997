#include "domain/models/interview/interview_copilot_message.h"
#include "ui/interview/follow_bottom/follow_bottom_content_watch.h"
#include "ui/interview/follow_bottom/follow_bottom_list.h"
#include "ui/interview/follow_bottom/frame_hook.h"
#include "ui/interview/follow_bottom/transcript_signature.h"
#include "utils/clock.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// The list, frames and timers cost nothing here, so only the bookkeeping is measured.
class BenchList final : public FollowBottomList {
public:
    [[nodiscard]] std::optional<ScrollMetrics> metrics() const override { return ScrollMetrics{m_end, m_end}; }
    void jumpToEnd() override { }
    void animateToEnd(std::chrono::milliseconds, std::function<void()> finished) override { finished(); }

    void grow() { m_end += 60; }

private:
    qreal m_end = 0;
};

class BenchFrames final : public FrameHook {
public:
    void afterNextFrame(std::function<void()> callback) override { m_waiting = std::move(callback); }
    void drawFrame() { std::exchange(m_waiting, {})(); }

private:
    std::function<void()> m_waiting;
};

class BenchTimer final : public TimerHandle { };

class BenchClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return {}; }
    [[nodiscard]] qint64 elapsedMs() const override { return 0; }
    [[nodiscard]] QCoro::Task<void> sleepFor(std::chrono::milliseconds) override { co_return; }
    [[nodiscard]] std::unique_ptr<TimerHandle> startTimer(std::chrono::milliseconds, bool,
                                                          std::function<void()>) override
    {
        return std::make_unique<BenchTimer>();
    }
};

// One new transcript message arriving in a session of n entries while the list follows: the
// panel rebuilds its signature, sees the change and runs one follow pass on the next frame.
void transcriptMessage(benchmark::State& state)
{
    QList<InterviewCopilotMessage> entries;
    for (qsizetype i = 0; i < state.range(0); ++i)
        entries.append({.id = u"msg-"_qs + QString::number(i), .sound = u"tell me about your last project"_qs});
    BenchList list;
    BenchFrames frames;
    BenchClock clock;
    FollowBottomController controller(list, frames, clock);
    FollowBottomContentWatch<QString> watch(controller);
    const auto displayedText = [](const InterviewCopilotMessage& entry) -> const QString& { return entry.sound; };

    for ([[maybe_unused]] auto _ : state) {
        entries.last().sound += u" and"_qs;
        list.grow();
        watch.update(transcriptSignature(entries, displayedText), true);
        frames.drawFrame();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(transcriptMessage)->Arg(100)->Arg(5'000)->Complexity(benchmark::oN);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
