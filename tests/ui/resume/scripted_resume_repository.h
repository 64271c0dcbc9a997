#pragma once

#include "data/repositories/interview/interview_repository.h"
#include "support/without_knowledge_calls.h"
#include "ui/resume/scripted_calls.h"

#include <utility>

namespace vantoro::test {

// The resume records of the service as the view model tests play them; the interview
// calls the resume workspace never makes fail.
class ScriptedResumeRepository final : public WithoutKnowledgeCalls<InterviewRepository> {
public:
    ScriptedCalls<ListThreads, int> pages;
    ScriptedCalls<Thread, QString> resumes;
    ScriptedCalls<QString, QString> creates;
    ScriptedCalls<void, std::pair<QString, Resume>> saves;
    ScriptedCalls<void, std::pair<QString, QString>> titles;
    ScriptedCalls<void, QString> deletions;

    // Ends every call still waiting, so no coroutine is left hanging when a test ends.
    void failEverythingWaiting();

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
};

} // namespace vantoro::test
