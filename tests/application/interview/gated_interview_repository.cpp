#include "gated_interview_repository.h"

namespace vantoro::test {

namespace {

QCoro::Task<void> passGate(std::optional<Completer<bool>> gate)
{
    if (gate)
        co_await gate->future();
}

} // namespace

GatedInterviewRepository::GatedInterviewRepository(InterviewRepository& real)
    : m_real(real)
{
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
GatedInterviewRepository::startInterviewCopilotSession(InterviewCopilotSessionSettings settings)
{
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

QCoro::Task<Result<InterviewModelTierCatalog>> GatedInterviewRepository::getInterviewModelTiers()
{
    return m_real.getInterviewModelTiers();
}

QCoro::Task<Result<QList<InterviewEdgeNode>>> GatedInterviewRepository::listInterviewEdgeNodes()
{
    return m_real.listInterviewEdgeNodes();
}

QCoro::Task<Result<QList<InterviewHotword>>> GatedInterviewRepository::listInterviewHotwords()
{
    return m_real.listInterviewHotwords();
}

QCoro::Task<Result<QList<InterviewHotword>>> GatedInterviewRepository::replaceInterviewHotwords(QStringList texts)
{
    return m_real.replaceInterviewHotwords(std::move(texts));
}

QCoro::Task<Result<InterviewHotwordGeneration>>
GatedInterviewRepository::generateInterviewHotwords(QString resumeId, std::optional<qint64> jdAnalysisAttemptId)
{
    return m_real.generateInterviewHotwords(std::move(resumeId), jdAnalysisAttemptId);
}

QCoro::Task<Result<ListThreads>> GatedInterviewRepository::listResumes(int page)
{
    return m_real.listResumes(page);
}

QCoro::Task<Result<Thread>> GatedInterviewRepository::getResume(QString id)
{
    return m_real.getResume(std::move(id));
}

QCoro::Task<Result<QString>> GatedInterviewRepository::createResume(QString title)
{
    return m_real.createResume(std::move(title));
}

QCoro::Task<Result<void>> GatedInterviewRepository::updateResume(QString id, Resume resume)
{
    return m_real.updateResume(std::move(id), std::move(resume));
}

QCoro::Task<Result<void>> GatedInterviewRepository::updateResumeTitle(QString id, QString title)
{
    return m_real.updateResumeTitle(std::move(id), std::move(title));
}

QCoro::Task<Result<void>> GatedInterviewRepository::deleteResume(QString id)
{
    return m_real.deleteResume(std::move(id));
}

StreamResponse<StreamMessage> GatedInterviewRepository::getAnswerToWrittenTestQuestion(WrittenTestRequest request)
{
    return m_real.getAnswerToWrittenTestQuestion(std::move(request));
}

} // namespace vantoro::test
