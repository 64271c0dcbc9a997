/*
 * Checks how a coalescer joins small audio fragments into frames of at least 320 samples, and how
 * long it may hold a short one back. A script of add, timer and close steps runs against one
 * coalescer on a virtual clock, so each wait is exact and no real time passes. Frames come out by
 * three paths: from the add that fills one, from the timer once 40 ms are over, and from a close.
 * Each is written down as text, which a case compares as a whole list.
 */
#include "os/fragment_coalescer.h"
#include "support/virtual_clock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;

constexpr qsizetype kFrame = 320;

// A fragment of `samples` samples from `stream`, `afterMs` after the step before it.
struct Add {
    FragmentCoalescer::StreamId stream;
    int samples;
    int afterMs = 0;
};
// The frame timer goes off `afterMs` after the step before it.
struct Due {
    int afterMs;
};
// The stream closes.
struct Close {
    FragmentCoalescer::StreamId stream;
};
using Step = std::variant<Add, Due, Close>;

// Feeds the steps on a virtual clock and tells each frame as "stream:samples@ms". Every stream's
// samples are numbered as they come, so a frame out of order, mixed or with a gap fails here.
class Coalescing {
public:
    // Clock, sample counts and told frames live in the object, so a second run goes on where the
    // first stopped, and the list returned also holds the frames of earlier runs.
    QStringList run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            if (const auto* add = std::get_if<Add>(&step)) {
                m_clock.advance(std::chrono::milliseconds(add->afterMs));
                std::vector<float> samples;
                // Sample n of stream s has the value s * 100000 + n, so stream 2 starts at 200000.
                // A sample that strays into another stream's frame thus shows at once, as long as
                // a stream stays below 100000 samples. The numbers used here are small enough for
                // a float to hold exactly.
                for (int i = 0; i < add->samples; ++i)
                    samples.push_back(static_cast<float>(add->stream * 100000 + m_fed[add->stream]++));
                if (auto frame = m_coalescer.add(add->stream, samples, now()))
                    tell(add->stream, *frame);
            } else if (const auto* due = std::get_if<Due>(&step)) {
                m_clock.advance(std::chrono::milliseconds(due->afterMs));
                // The step asks even when nothing is due yet, which lets a case show that an early
                // timer yields no frame.
                for (const FragmentCoalescer::Frame& frame : m_coalescer.takeDue(now()))
                    tell(frame.stream, frame.samples);
            } else if (auto rest = m_coalescer.take(std::get<Close>(step).stream)) {
                tell(std::get<Close>(step).stream, *rest);
            }
        }
        return m_told;
    }

    [[nodiscard]] std::optional<qint64> nextDueMs() const
    {
        const auto due = m_coalescer.nextDue();
        return due ? std::optional(std::chrono::duration_cast<std::chrono::milliseconds>(*due).count()) : std::nullopt;
    }

private:
    [[nodiscard]] FragmentCoalescer::Time now() const { return std::chrono::milliseconds(m_clock.elapsedMs()); }

    void tell(FragmentCoalescer::StreamId stream, const QList<float>& samples)
    {
        // The count goes on from frame to frame, so a sample lost between two frames fails at the
        // first one after it. Samples still held at the end are not seen here.
        for (const float sample : samples) {
            EXPECT_EQ(sample, static_cast<float>(stream * 100000 + m_toldSamples[stream]++))
                << "stream " << stream << " sent a sample out of its order";
        }
        m_told << QString::number(stream) + u':' + QString::number(samples.size()) + u'@'
                + QString::number(m_clock.elapsedMs());
    }

    test::VirtualClock m_clock;
    FragmentCoalescer m_coalescer{kFrame, 40ms};
    std::map<FragmentCoalescer::StreamId, int> m_fed;
    std::map<FragmentCoalescer::StreamId, int> m_toldSamples;
    QStringList m_told;
};

// A frame's age counts from its first sample. In the third case samples from 0 and 39 ms leave
// together at 40 ms, while the 5 that come at 43 ms start a new wait and leave at 83 ms. 320 is a
// threshold and not a cut: 300 and 50 samples leave as one frame of 350.
TEST(FragmentCoalescerTest, FragmentsBecomeWholeFramesNeverHeldPastTheirLongestWait)
{
    const struct {
        const char* name;
        std::vector<Step> steps;
        QStringList frames;
    } cases[] = {
        {"one-sample fragments wait for a whole frame",
         {Add{1, 1}, Add{1, 1, 5}, Add{1, 317, 5}, Add{1, 1, 5}},
         {u"1:320@15"_qs}},
        {"a fragment that fills a frame goes at once, with all it brought",
         {Add{1, 300}, Add{1, 50, 1}, Add{1, 320, 19}, Add{1, 1000, 1}},
         {u"1:350@1"_qs, u"1:320@20"_qs, u"1:1000@21"_qs}},
        {"a short frame goes when its first sample waited its longest, not before",
         {Add{1, 10}, Due{39}, Add{1, 10}, Due{1}, Add{1, 5, 3}, Due{40}},
         {u"1:20@40"_qs, u"1:5@83"_qs}},
        {"a fragment after a late timer carries the overdue frame itself",
         {Add{1, 10}, Add{1, 10, 45}, Add{1, 10}},
         {u"1:20@45"_qs}},
        {"the streams are joined apart",
         {Add{2, 200}, Add{1, 200, 5}, Add{2, 60, 1}, Add{1, 200, 1}, Add{2, 100, 1}, Due{30}},
         {u"1:400@7"_qs, u"2:360@8"_qs}},
        {"due frames of two streams come oldest first",
         {Add{2, 10}, Add{1, 10, 5}, Due{40}},
         {u"2:10@45"_qs, u"1:10@45"_qs}},
        {"a close sends what is left, once, and only of its stream",
         {Add{1, 7}, Add{2, 9}, Close{1}, Close{1}, Close{3}, Add{1, 320, 1}},
         {u"1:7@0"_qs, u"1:320@1"_qs}},
        {"a close of a stream that holds nothing sends nothing", {Add{1, 320}, Close{1}, Due{40}}, {u"1:320@0"_qs}},
    };
    for (const auto& [name, steps, frames] : cases) {
        SCOPED_TRACE(name);
        Coalescing coalescing;
        EXPECT_EQ(coalescing.run(steps), frames);
    }
}

// The fragments arrive at 3, 7 and 11 ms. Stream 1 is due at 3 + 40 = 43, which its later fragment
// does not move. Once that frame is taken at 43 ms, stream 2 is next at 7 + 40 = 47, and closing
// it leaves nothing to wait for.
TEST(FragmentCoalescerTest, TheTimerIsDueWhenTheOldestWaitingSampleHasWaitedItsLongest)
{
    Coalescing coalescing;
    EXPECT_EQ(coalescing.nextDueMs(), std::nullopt);
    static_cast<void>(coalescing.run({Add{1, 10, 3}, Add{2, 10, 4}, Add{1, 10, 4}}));
    EXPECT_EQ(coalescing.nextDueMs(), 43);
    static_cast<void>(coalescing.run({Due{32}}));
    EXPECT_EQ(coalescing.nextDueMs(), 47);
    static_cast<void>(coalescing.run({Close{2}}));
    EXPECT_EQ(coalescing.nextDueMs(), std::nullopt);
}

} // namespace
} // namespace vantoro::host
