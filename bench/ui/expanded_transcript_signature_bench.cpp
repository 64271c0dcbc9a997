// What one new transcript message costs the wide session screen's transcript before its list
// moves: the signature over every row as shown, read through the list model as the screen
// reads it, with translations shown, at 100 and 5,000 rows.

#include "ui/interview/copilot_session_state.h"
#include "ui/interview/expanded_transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"
#include "utils/clock.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

void transcriptSignatureAfterAMessage(benchmark::State& state)
{
    SystemClock clock;
    const CopilotSessionLink link{.isConnected = [] { return true; }, .send = [](const auto&) { return true; }};
    CopilotSessionState session(link, clock);
    // Half the rows the interviewer's translated words, half the user's own.
    for (qsizetype i = 0; i < state.range(0) / 2; ++i) {
        session.handleIncomingServerMessage({.id = u"msg-"_qs + QString::number(i),
                                             .sound = u"tell me about your last project"_qs,
                                             .microphone = u"I led the migration of the billing service"_qs,
                                             .soundTranslation = u"说说你最近的项目"_qs});
    }
    const InterviewMessageListModel& rows = *session.speechToTextMessages();
    QString last = u"I led"_qs;
    for ([[maybe_unused]] auto _ : state) {
        last += u" and"_qs;
        session.handleIncomingServerMessage({.id = u"msg-0"_qs, .microphone = last});
        benchmark::DoNotOptimize(expandedTranscriptSignature(rows, true, ShowTranslation::both));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(transcriptSignatureAfterAMessage)->Arg(100)->Arg(5'000)->Complexity(benchmark::oN);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
