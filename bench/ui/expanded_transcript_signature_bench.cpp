// What one transcript entry costs the wide session screen before its lists move, at 100 and at
// 5,000 rows: the server message through the session state into both list models, then the
// key of the transcript's signature that its follow-bottom list reads, with translations shown. A new entry
// and a streamed partial of the last entry should cost the same however long the session is.

#include "support/cpu_clock.h"
#include "support/ratio_reporter.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/expanded_transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"
#include "utils/clock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <random>

namespace vantoro {
namespace {

const CopilotSessionLink kLink{.isConnected = [] { return true; }, .send = [](const auto&) { return true; }};

// Half the rows the interviewer's translated words, half the user's own; every message a
// question with its answer.
void fill(CopilotSessionState& session, qsizetype rows)
{
    for (qsizetype i = 0; i < rows / 2; ++i) {
        session.handleIncomingServerMessage({.id = u"msg-"_qs + QString::number(i),
                                             .question = u"Tell me about your last project"_qs,
                                             .answer = u"I led the **migration**"_qs,
                                             .sound = u"tell me about your last project"_qs,
                                             .microphone = u"I led the migration of the billing service"_qs,
                                             .soundTranslation = u"说说你最近的项目"_qs});
    }
}

// Each iteration times a few entries into a fresh session of n to 2n rows, drawn evenly, so
// that the lists' growth, which comes once as a session doubles, counts at its share; each
// reports the mean of its entries.
void newEntry(benchmark::State& state)
{
    constexpr int kEntries = 32;
    const qsizetype rows = state.range(0);
    std::mt19937 random(7);
    SystemClock clock;
    for ([[maybe_unused]] auto _ : state) {
        CopilotSessionState session(kLink, clock);
        fill(session, rows + static_cast<qsizetype>(random() % static_cast<unsigned>(rows)));
        const ExpandedTranscriptSignature transcript(*session.speechToTextMessages(), true, ShowTranslation::both);
        const double start = bench::threadCpuMs();
        for (int i = 0; i < kEntries; ++i) {
            session.handleIncomingServerMessage({.id = u"new-"_qs + QString::number(i),
                                                 .question = u"And the hardest bug?"_qs,
                                                 .sound = u"and the hardest bug"_qs});
            benchmark::DoNotOptimize(transcript.key());
        }
        state.SetIterationTime((bench::threadCpuMs() - start) / 1e3 / kEntries);
    }
}
BENCHMARK(newEntry)->Arg(100)->Arg(5'000)->UseManualTime()->Iterations(300)->Repetitions(5);

// The last entry's streamed partial, alternating between two lengths so that each one changes
// the signature.
void lastEntryGrows(benchmark::State& state)
{
    SystemClock clock;
    CopilotSessionState session(kLink, clock);
    fill(session, state.range(0));
    const ExpandedTranscriptSignature transcript(*session.speechToTextMessages(), true, ShowTranslation::both);
    const QString last = u"msg-"_qs + QString::number(state.range(0) / 2 - 1);
    const QString partials[] = {u"I led"_qs, u"I led the migration"_qs};
    int turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        session.handleIncomingServerMessage({.id = last, .microphone = partials[turn ^= 1]});
        benchmark::DoNotOptimize(transcript.key());
    }
}
BENCHMARK(lastEntryGrows)->Arg(100)->Arg(5'000)->Repetitions(5);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // Each iteration frees a whole session; kept in the heap, its pages are not faulted in again
    // while the next one's entries are timed.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    QCoreApplication application(argc, argv);
    return vantoro::bench::runWithRatios(
        argc, argv,
        {{"A new entry, 5,000 rows against 100", "newEntry/5000", "newEntry/100"},
         {"The last entry's partial, 5,000 rows against 100", "lastEntryGrows/5000", "lastEntryGrows/100"}});
}
