/*
 * Joins four repository interfaces in one object, so a consumer can depend on just the part it
 * uses while all share the same API. The object keeps only two references and caches no replies,
 * so its methods can be called in any order. Most results come back as tasks holding a `Result`;
 * written-test answers come back as a stream.
 */
#pragma once

#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/written_test/written_test_repository.h"

#include <chrono>

namespace vantoro {

// Forward declarations are enough because the class holds only references to these types.
class Clock;
class InterviewApi;

// The interview service's parts but the knowledge base, over one API: maps its wire models to the
// app's values.
class InterviewRepositoryImpl final : public InterviewSessionRepository,
                                      public InterviewCatalogRepository,
                                      public ResumeRepository,
                                      public WrittenTestRepository {
public:
    // The comment on `connectToPc` in the session interface promises the same 10 s, so change both
    // together.
    static constexpr std::chrono::seconds kPcConnectTimeout{10};

    // `clock` bounds the wait for the desktop relay.
    InterviewRepositoryImpl(InterviewApi& api, Clock& clock);

    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
    startInterviewCopilotSession(InterviewCopilotSessionSettings settings) override;
    [[nodiscard]] QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connectToPc(PcRelayPairingInfo info) override;

    [[nodiscard]] QCoro::Task<Result<InterviewModelTierCatalog>> getInterviewModelTiers() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewEdgeNode>>> listInterviewEdgeNodes() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> listInterviewHotwords() override;
    [[nodiscard]] QCoro::Task<Result<QList<InterviewHotword>>> replaceInterviewHotwords(QStringList texts) override;
    // `resumeId` must be the decimal text of a positive number; anything else is an `Error` before
    // a request is made.
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordGeneration>>
    generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId) override;

    [[nodiscard]] QCoro::Task<Result<ListThreads>> listResumes(int page) override;
    [[nodiscard]] QCoro::Task<Result<Thread>> getResume(QString id) override;
    // Yields the new resume's id in the text form that `generateInterviewHotwords` parses.
    [[nodiscard]] QCoro::Task<Result<QString>> createResume(QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResume(QString id, Resume resume) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteResume(QString id) override;

    [[nodiscard]] StreamResponse<StreamMessage> getAnswerToWrittenTestQuestion(WrittenTestRequest request) override;

private:
    // Neither reference is owned; both objects must outlive this repository.
    InterviewApi& m_api;
    Clock& m_clock;
};

} // namespace vantoro
