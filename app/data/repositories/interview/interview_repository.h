#pragma once

#include "data/repositories/knowledge/knowledge_repository.h"
#include "domain/models/interview/interview_copilot_in_session_settings.h"
#include "domain/models/interview/interview_copilot_session_settings.h"
#include "domain/models/interview/interview_edge_node.h"
#include "domain/models/interview/interview_hotword.h"
#include "domain/models/interview/interview_model_tier.h"
#include "domain/models/interview/list_threads.h"
#include "domain/models/interview/resume.h"
#include "domain/models/interview/stream_message.h"
#include "domain/models/interview/thread.h"
#include "domain/models/interview/written_test_request.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"
#include "utils/stream_response.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace vantoro {

class Clock;
class InterviewApi;

// The interview area as the app uses it: live session sockets, the catalogs the settings
// screens choose from, the stored resume records, and the knowledge base.
class InterviewRepository : public KnowledgeRepository {
public:
    virtual ~InterviewRepository() = default;
    InterviewRepository(const InterviewRepository&) = delete;
    InterviewRepository& operator=(const InterviewRepository&) = delete;

    // The open session socket, with the settings as its query; an `Error` before anything is
    // sent when the settings hold no model tier.
    [[nodiscard]] virtual QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
    startInterviewCopilotSession(InterviewCopilotSessionSettings settings) = 0;
    // A TLS socket to the desktop relay at "wss://host:port/" that accepts only the certificate
    // pinned by `info`, open within 10 s.
    [[nodiscard]] virtual QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connectToPc(PcRelayPairingInfo info)
        = 0;

    // Enabled tiers with an id, by their order.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewModelTierCatalog>> getInterviewModelTiers() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewEdgeNode>>> listInterviewEdgeNodes() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewHotword>>> listInterviewHotwords() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewHotword>>> replaceInterviewHotwords(QStringList texts) = 0;
    // `resumeId` must be a positive decimal integer, else nothing is sent.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewHotwordGeneration>>
    generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId) = 0;

    // A record without any identifier fails the whole page.
    [[nodiscard]] virtual QCoro::Task<Result<ListThreads>> listResumes(int page) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<Thread>> getResume(QString id) = 0;
    // The new record's id.
    [[nodiscard]] virtual QCoro::Task<Result<QString>> createResume(QString title) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResume(QString id, Resume resume) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> deleteResume(QString id) = 0;

    // The streamed answer to one written-test question; nothing is sent before it is listened to.
    [[nodiscard]] virtual StreamResponse<StreamMessage> getAnswerToWrittenTestQuestion(WrittenTestRequest request) = 0;

    // The JSON text of one settings message; the same for every repository, so fakes send
    // what the app sends.
    [[nodiscard]] QString
    encodeInterviewCopilotInSessionSettings(const InterviewCopilotInSessionSettings& settings) const;

protected:
    InterviewRepository() = default;
};

// Maps the service's wire models to the app's values.
class InterviewRepositoryImpl final : public InterviewRepository {
public:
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
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordGeneration>>
    generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId) override;

    [[nodiscard]] QCoro::Task<Result<ListThreads>> listResumes(int page) override;
    [[nodiscard]] QCoro::Task<Result<Thread>> getResume(QString id) override;
    [[nodiscard]] QCoro::Task<Result<QString>> createResume(QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResume(QString id, Resume resume) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteResume(QString id) override;

    [[nodiscard]] StreamResponse<StreamMessage> getAnswerToWrittenTestQuestion(WrittenTestRequest request) override;

    [[nodiscard]] QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int page) override;
    [[nodiscard]] QCoro::Task<Result<void>> storeQaPairs(QList<QaPair> pairs) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateQaPair(QaPair pair) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteQaPair(QStringList ids) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportUploadTarget>>
    createKnowledgeImportUpload(KnowledgeImportFile file) override;
    [[nodiscard]] QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file, UploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString requestId,
                                                                                       QStringList uploadRefs) override;
    [[nodiscard]] QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int limit, QList<KnowledgeImportBatchStatus> statuses) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64 batchId) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidate> candidates) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    getKnowledgeImportSaveAttempt(qint64 attemptId) override;

private:
    InterviewApi& m_api;
    Clock& m_clock;
};

} // namespace vantoro
