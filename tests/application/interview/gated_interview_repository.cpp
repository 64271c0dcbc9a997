/*
 * Forwards session and relay openings to the real repository once the test's gates let them pass,
 * or refuses a session opening outright.
 */
#include "gated_interview_repository.h"

namespace vantoro::test {

namespace {

// The gate comes by value, so the awaited copy stays alive even if the test resets the member
// meanwhile.
QCoro::Task<void> passGate(std::optional<Completer<bool>> gate)
{
    if (gate)
        co_await gate->future();
}

} // namespace

GatedInterviewRepository::GatedInterviewRepository(InterviewSessionRepository& real)
    : m_real(real)
{
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
GatedInterviewRepository::startInterviewCopilotSession(InterviewCopilotSessionSettings settings)
{
    // Counted first, so refused and held openings count too.
    ++m_sessionOpenings;
    if (sessionFailure)
        co_return Error{*sessionFailure};
    co_await passGate(sessionGate);
    co_return co_await m_real.startInterviewCopilotSession(std::move(settings));
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> GatedInterviewRepository::connectToPc(PcRelayPairingInfo info)
{
    co_await passGate(relayGate);
    co_return co_await m_real.connectToPc(std::move(info));
}

} // namespace vantoro::test
