#pragma once

#include "data/repositories/interview/interview_repository.h"
#include "support/without_knowledge_calls.h"
#include "utils/completer.h"

#include <optional>

namespace vantoro::test {

// The real repository, except that the two socket openings can be held back or refused
// by the test; every other call goes straight through.
class GatedInterviewRepository final : public WithoutKnowledgeCalls<InterviewRepository> {
public:
    explicit GatedInterviewRepository(InterviewRepository& real);

    // While set and not completed, openings wait for it before they start.
    std::optional<Completer<bool>> sessionGate;
    std::optional<Completer<bool>> relayGate;
    // When set, the session opening gives it without touching the network.
    std::optional<Failure> sessionFailure;

    [[nodiscard]] int sessionOpenings() const { return m_sessionOpenings; }

    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
    startInterviewCopilotSession(InterviewCopilotSessionSettings settings) override;
    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connectToPc(PcRelayPairingInfo info) override;

    [[nodiscard]] QCoro::Task<Result<InterviewModelTierCatalog>> getInterviewModelTiers() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewEdgeNode>>> listInterviewEdgeNodes() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> listInterviewHotwords() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> replaceInterviewHotwords(QStringList texts) override;
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordGeneration>>
    generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId) override;
    [[nodiscard]] QCoro::Task<Result<ListThreads>> listResumes(int page) override;
    [[nodiscard]] QCoro::Task<Result<Thread>> getResume(QString id) override;
    [[nodiscard]] QCoro::Task<Result<QString>> createResume(QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResume(QString id, Resume resume) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteResume(QString id) override;
    [[nodiscard]] StreamResponse<StreamMessage> getAnswerToWrittenTestQuestion(WrittenTestRequest request) override;

private:
    InterviewRepository& m_real;
    int m_sessionOpenings = 0;
};

} // namespace vantoro::test
