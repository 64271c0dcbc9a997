#pragma once

#include "data/repositories/interview/interview_session_repository.h"
#include "utils/completer.h"

#include <optional>

namespace vantoro::test {

// The real session sockets, except that their openings can be held back or refused by the
// test.
class GatedInterviewRepository final : public InterviewSessionRepository {
public:
    explicit GatedInterviewRepository(InterviewSessionRepository& real);

    // While set and not completed, openings wait for it before they start.
    std::optional<Completer<bool>> sessionGate;
    std::optional<Completer<bool>> relayGate;
    // When set, the session opening gives it without touching the network.
    std::optional<Failure> sessionFailure;

    [[nodiscard]] int sessionOpenings() const { return m_sessionOpenings; }

    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
    startInterviewCopilotSession(InterviewCopilotSessionSettings settings) override;
    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connectToPc(PcRelayPairingInfo info) override;

private:
    InterviewSessionRepository& m_real;
    int m_sessionOpenings = 0;
};

} // namespace vantoro::test
