/*
 * Measures how InterviewMessageReducer scales with the length of a session, from 100 to 10,000
 * messages. One benchmark times feeding the messages in, the other only reading the two derived
 * lists from a filled reducer. Both fit their times to a linear curve.
 */
#include "domain/models/interview/interview_message_reducer.h"

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// How a live session feeds the reducer: every message arrives first with its transcript and
// question, then again with its answer.
struct Session {
    QList<InterviewCopilotMessage> asked;
    QList<InterviewCopilotMessage> answered;

    explicit Session(qsizetype count)
    {
        for (qsizetype i = 0; i < count; ++i) {
            const QString id = u"msg-"_qs + QString::number(i);
            asked.append({.id = id,
                          .question = u"Tell me about project "_qs + QString::number(i),
                          .sound = u"tell me about your project"_qs});
            // Same id as the asked message at this index, with question and sound left unset, so
            // the second pass brings only the answer.
            answered.append({.id = id, .answer = u"I led the **migration** of the billing service."_qs});
        }
    }
};

void upsertSession(benchmark::State& state)
{
    const Session session(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        // A fresh reducer per iteration; a kept one would already have been given these ids.
        InterviewMessageReducer reducer;
        for (const auto& message : session.asked)
            benchmark::DoNotOptimize(reducer.upsert(message));
        for (const auto& message : session.answered)
            benchmark::DoNotOptimize(reducer.upsert(message));
    }
    // Counts both passes: 100 questions make 200 upserts, and N is 200.
    const auto merged = static_cast<std::int64_t>(session.asked.size() + session.answered.size());
    state.SetItemsProcessed(state.iterations() * merged);
    state.SetComplexityN(merged);
}
// Linear total time means a flat cost per merged message.
BENCHMARK(upsertSession)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

void deriveLists(benchmark::State& state)
{
    const Session session(state.range(0));
    InterviewMessageReducer reducer;
    // Filled untimed, and with the asked half only, so the lists are derived from messages without
    // answers.
    for (const auto& message : session.asked)
        reducer.upsert(message);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(reducer.questionAnswerPairs());
        benchmark::DoNotOptimize(reducer.speechToTextMessages());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(deriveLists)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

} // namespace
} // namespace vantoro

BENCHMARK_MAIN();
