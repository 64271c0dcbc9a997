/*
 * Declares the interview area's remote operations as an abstract class, with the implementation
 * that carries them out. Apart from the written-test answer, which is a stream, the calls return a
 * QCoro task holding a Result, so a failure arrives as a value to check before the model is read.
 * Some calls build on others: an edge session is prepared before its socket opens, and a knowledge
 * import runs from upload target to file upload to batch to save attempt, the caller carrying
 * results from step to step. The implementation shares one service client and one uploader among
 * its calls, and a lifetime guard ties running work to its own destruction.
 */
#pragma once

#include "data/services/api/base_api_client.h"
#include "data/services/api/knowledge_import_upload_cancellation.h"
#include "data/services/api/model/interview/interview_copilot_session_initial_settings_api_model.h"
#include "data/services/api/model/interview/interview_edge_node_list_response_api_model.h"
#include "data/services/api/model/interview/interview_edge_prepare_response_api_model.h"
#include "data/services/api/model/interview/interview_hotword_generation_api_model.h"
#include "data/services/api/model/interview/interview_hotword_list_response_api_model.h"
#include "data/services/api/model/interview/interview_model_tiers_response_api_model.h"
#include "data/services/api/model/interview/stream_message_api_model.h"
#include "data/services/api/model/interview/written_question_v3_image_upload_input.h"
#include "data/services/api/model/interview/written_test_request_api_model.h"
#include "data/services/api/model/knowledge/knowledge_import_api_models.h"
#include "data/services/api/model/knowledge/qa_pair_api_model.h"
#include "data/services/api/signed_upload.h"
#include "domain/models/interview/list_resumes_response_api_model.h"
#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread_api_model.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

// The interview area's service calls, answering in wire models.
class InterviewApi {
public:
    // Virtual, so that deleting an implementation through a pointer to this class also runs the
    // derived destructor and with it the lifetime guard's.
    virtual ~InterviewApi() = default;
    // Deleting the copies also suppresses the implicit moves, so an instance stays at one address
    // and is handed around by pointer or reference. A derived class's defaulted copy is ruled out
    // with them.
    InterviewApi(const InterviewApi&) = delete;
    InterviewApi& operator=(const InterviewApi&) = delete;

    // The live session's socket: the central server's, or a processing node's after
    // `prepareInterviewEdgeSession` when the settings name a node.
    [[nodiscard]] virtual QCoro::Task<Result<WebSocketPtr>>
    startInterviewCopilotSession(InterviewCopilotSessionInitialSettingsApiModel settings) = 0;
    // Takes the same settings type as the start call, so a caller can keep one value and pass a
    // copy to both, this call first. It answers with a plain model, not a socket, so a failed
    // preparation is known before any connection is tried.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewEdgePrepareResponseApiModel>>
    prepareInterviewEdgeSession(InterviewCopilotSessionInitialSettingsApiModel settings) = 0;

    [[nodiscard]] virtual QCoro::Task<Result<InterviewModelTiersResponseApiModel>> getInterviewModelTiers() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<InterviewEdgeNodeListResponseApiModel>> listInterviewEdgeNodes() = 0;
    // Answers with the same type as `replaceInterviewHotwords`, so one piece of code can take in
    // both results.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewHotwordListResponseApiModel>> listInterviewHotwords() = 0;
    // Replaces all of the user's terms with `texts`, in this order.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewHotwordListResponseApiModel>>
    replaceInterviewHotwords(QStringList texts) = 0;
    // Suggests terms without storing them.
    [[nodiscard]] virtual QCoro::Task<Result<InterviewHotwordGenerationApiModel>>
    generateInterviewHotwords(qint64 resumeId, std::optional<qint64> jdAnalysisAttemptId) = 0;

    // Pages count from 1; the service decides how many records a page holds.
    [[nodiscard]] virtual QCoro::Task<Result<ListResumesResponseApiModel>> listResumes(int page) = 0;
    // Resume ids are strings here, while `generateInterviewHotwords` takes a numeric one. A caller
    // going from one to the other has to convert, and to handle text that is not a number.
    [[nodiscard]] virtual QCoro::Task<Result<ThreadApiModel>> getResume(QString id) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ThreadApiModel>> createResume(QString title) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResume(QString id, Resume resume) = 0;
    // Takes the title alone, so a rename does not need the whole Resume that `updateResume` asks
    // for.
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> deleteResume(QString id) = 0;

    // A written-test question's streamed answer; nothing is sent before it is listened to.
    [[nodiscard]] virtual StreamResponse<StreamMessageApiModel>
    getAnswerToWrittenTestQuestion(WrittenTestRequestApiModel request, WrittenQuestionV3ImageUploadInput image) = 0;

    // The knowledge base: items page by page (from 1), and what changes them.
    [[nodiscard]] virtual QCoro::Task<Result<GetQaPairsResponseApiModel>> getQaPairs(int page) = 0;
    // Takes a list, where `updateQaPair` takes a single pair. Neither hands back what was stored:
    // success carries no value, so a caller that needs the resulting items reads them again with
    // `getQaPairs`.
    [[nodiscard]] virtual QCoro::Task<Result<void>> storeQaPairs(QList<QaPairApiModel> pairs) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateQaPair(QaPairApiModel pair) = 0;
    // Takes a list of ids in spite of the singular name; to delete one item, pass a list of one.
    [[nodiscard]] virtual QCoro::Task<Result<void>> deleteQaPair(QStringList ids) = 0;

    // Knowledge import: a signed target for a PDF, its upload, batches made from uploads, and
    // save attempts of reviewed candidates.
    using KnowledgeUploadProgress = std::function<void(double)>;
    // The first step of an import. The target it returns and the same file description then go
    // together into `uploadKnowledgeImportFile`.
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportUploadTargetApiModel>>
    createKnowledgeImportUpload(KnowledgeImportFileApiModel file) = 0;
    // The cancellation is shared by the caller and the running upload, so either may drop its
    // pointer first. The other arguments are passed by value because a coroutine keeps its
    // parameters in its own frame; a reference could dangle if the caller's object went away while
    // the upload is suspended.
    [[nodiscard]] virtual QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTargetApiModel target, KnowledgeImportFileApiModel file,
                              KnowledgeUploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation)
        = 0;
    // One batch can take in several uploads, since the references come as a list. The request id
    // is supplied by the caller, not made here.
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportBatchApiModel>>
    createKnowledgeImportBatch(QString requestId, QStringList uploadRefs) = 0;
    // Has a limit but no page argument, unlike `listResumes` and `getQaPairs`, so a following page
    // cannot be asked for through this call.
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportBatchListResponseApiModel>>
    listKnowledgeImportBatches(int limit, QStringList statuses) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportBatchApiModel>> getKnowledgeImportBatch(qint64 batchId) = 0;
    // Takes whole candidates, not ids, so the content to save travels with the request. The answer
    // has the type that `getKnowledgeImportSaveAttempt` gives when the attempt is read again by
    // its numeric id.
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidateApiModel> candidates) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
    getKnowledgeImportSaveAttempt(qint64 attemptId) = 0;

protected:
    // Has to be declared, because the deleted copy constructor takes away the implicit default
    // one. Protected, as it serves derived classes only.
    InterviewApi() = default;
};

// Sends every call through the service client with the session token; a question's
// picture goes to its signed address through a client of its own, made by `uploads`.
class InterviewApiImpl final : public InterviewApi {
public:
    // Keeps a reference to the client, which must therefore outlive this object. When `uploads` is
    // left out, a default-constructed factory is passed on.
    explicit InterviewApiImpl(BaseApiClient& client, HttpClientFactory uploads = {});

    [[nodiscard]] QCoro::Task<Result<WebSocketPtr>>
    startInterviewCopilotSession(InterviewCopilotSessionInitialSettingsApiModel settings) override;
    [[nodiscard]] QCoro::Task<Result<InterviewEdgePrepareResponseApiModel>>
    prepareInterviewEdgeSession(InterviewCopilotSessionInitialSettingsApiModel settings) override;

    [[nodiscard]] QCoro::Task<Result<InterviewModelTiersResponseApiModel>> getInterviewModelTiers() override;
    [[nodiscard]] QCoro::Task<Result<InterviewEdgeNodeListResponseApiModel>> listInterviewEdgeNodes() override;
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordListResponseApiModel>> listInterviewHotwords() override;
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordListResponseApiModel>>
    replaceInterviewHotwords(QStringList texts) override;
    [[nodiscard]] QCoro::Task<Result<InterviewHotwordGenerationApiModel>>
    generateInterviewHotwords(qint64 resumeId, std::optional<qint64> jdAnalysisAttemptId) override;

    [[nodiscard]] QCoro::Task<Result<ListResumesResponseApiModel>> listResumes(int page) override;
    [[nodiscard]] QCoro::Task<Result<ThreadApiModel>> getResume(QString id) override;
    [[nodiscard]] QCoro::Task<Result<ThreadApiModel>> createResume(QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResume(QString id, Resume resume) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteResume(QString id) override;

    // A stream, not a task: the caller listens to it instead of awaiting it. The picture is an
    // argument apart from the request because it travels by another route.
    [[nodiscard]] StreamResponse<StreamMessageApiModel>
    getAnswerToWrittenTestQuestion(WrittenTestRequestApiModel request,
                                   WrittenQuestionV3ImageUploadInput image) override;

    [[nodiscard]] QCoro::Task<Result<GetQaPairsResponseApiModel>> getQaPairs(int page) override;
    [[nodiscard]] QCoro::Task<Result<void>> storeQaPairs(QList<QaPairApiModel> pairs) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateQaPair(QaPairApiModel pair) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteQaPair(QStringList ids) override;

    [[nodiscard]] QCoro::Task<Result<KnowledgeImportUploadTargetApiModel>>
    createKnowledgeImportUpload(KnowledgeImportFileApiModel file) override;
    // Streams the file from the one copy it holds; a cancel always ends it as cancelled.
    [[nodiscard]] QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTargetApiModel target, KnowledgeImportFileApiModel file,
                              KnowledgeUploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatchApiModel>>
    createKnowledgeImportBatch(QString requestId, QStringList uploadRefs) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatchListResponseApiModel>>
    listKnowledgeImportBatches(int limit, QStringList statuses) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportBatchApiModel>> getKnowledgeImportBatch(qint64 batchId) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
    createKnowledgeImportSaveAttempt(QString requestId, QList<KnowledgeImportCandidateApiModel> candidates) override;
    [[nodiscard]] QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
    getKnowledgeImportSaveAttempt(qint64 attemptId) override;

private:
    // Not owned. Whoever builds this object destroys it before the client.
    BaseApiClient& m_client;
    // Declared before the guard and so destroyed after it, since members go in reverse order: the
    // uploader is still intact while the guard is being torn down.
    SignedUpload m_uploads;
    // Last, so that questions still running are cancelled first.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
