#include "support/idle_clock.h"
#include "ui/interview/follow_bottom/follow_bottom_content_watch.h"
#include "ui/interview/follow_bottom/follow_bottom_list.h"
#include "ui/interview/follow_bottom/frame_hook.h"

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

// One new transcript message arriving while the list follows: the panel reads the key of its
// transcript's signature, sees the change and runs one follow pass on the next frame. The key is
// kept row by row beside the list model (see expanded_transcript_signature_bench), so nothing
// here depends on how many entries the transcript holds.
void transcriptMessage(benchmark::State& state)
{
    BenchList list;
    BenchFrames frames;
    bench::IdleClock clock;
    FollowBottomController controller(list, frames, clock);
    FollowBottomContentWatch<qint64> watch(controller);
    qint64 key = 1;
    watch.update(key, true);
    frames.drawFrame();

    for ([[maybe_unused]] auto _ : state) {
        list.grow();
        watch.update(++key, true);
        frames.drawFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(transcriptMessage);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
