// What one server message costs the copilot's session state: the merge, the current
// question, and both list models with their signals.

#include "ui/interview/copilot_session_state.h"
#include "utils/clock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace vantoro {
namespace {

// A live session's messages: each arrives with the interviewer's words, grows a question,
// then its answer in two parts, and the user's own words.
QList<InterviewCopilotMessage> sessionOf(qsizetype count)
{
    QList<InterviewCopilotMessage> messages;
    for (qsizetype i = 0; i < count; ++i) {
        const QString id = u"msg-"_qs + QString::number(i);
        messages.append({.id = id, .sound = u"tell me about your project"_qs});
        messages.append({.id = id, .question = u"Tell me about project "_qs + QString::number(i)});
        messages.append({.id = id, .answer = u"I led the **migration**"_qs});
        messages.append({.id = id, .answer = u"I led the **migration** of the billing service."_qs});
        messages.append({.id = id, .microphone = u"I led the migration"_qs});
    }
    return messages;
}

void serverMessages(benchmark::State& state)
{
    const QList<InterviewCopilotMessage> messages = sessionOf(state.range(0) / 5);
    SystemClock clock;
    const CopilotSessionLink link{.isConnected = [] { return true; }, .send = [](const auto&) { return true; }};
    for ([[maybe_unused]] auto _ : state) {
        CopilotSessionState session(link, clock);
        for (const InterviewCopilotMessage& message : messages)
            session.handleIncomingServerMessage(message);
        benchmark::DoNotOptimize(session.speechToTextMessages()->rowCount());
    }
    state.SetItemsProcessed(state.iterations() * messages.size());
    state.SetComplexityN(messages.size());
}
// Linear total time means a flat cost per server message.
BENCHMARK(serverMessages)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
