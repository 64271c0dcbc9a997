#include "ui/resume/scripted_resume_repository.h"

namespace vantoro::test {

namespace {

Error notForResumes()
{
    return Error{makeFailure<StorageException>(u"not a call of the resume workspace"_qs)};
}

QCoro::Task<void> nothingToCancel()
{
    co_return;
}

} // namespace

void ScriptedResumeRepository::failEverythingWaiting()
{
    const Failure over = makeFailure<StorageException>(u"the test is over"_qs);
    pages.failWaiting(over);
    resumes.failWaiting(over);
    creates.failWaiting(over);
    saves.failWaiting(over);
    titles.failWaiting(over);
    deletions.failWaiting(over);
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
ScriptedResumeRepository::startInterviewCopilotSession(InterviewCopilotSessionSettings /*settings*/)
{
    co_return notForResumes();
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
ScriptedResumeRepository::connectToPc(PcRelayPairingInfo /*info*/)
{
    co_return notForResumes();
}

QCoro::Task<Result<InterviewModelTierCatalog>> ScriptedResumeRepository::getInterviewModelTiers()
{
    co_return notForResumes();
}

QCoro::Task<Result<QList<InterviewEdgeNode>>> ScriptedResumeRepository::listInterviewEdgeNodes()
{
    co_return notForResumes();
}

QCoro::Task<Result<QList<InterviewHotword>>> ScriptedResumeRepository::listInterviewHotwords()
{
    co_return notForResumes();
}

QCoro::Task<Result<QList<InterviewHotword>>> ScriptedResumeRepository::replaceInterviewHotwords(QStringList /*texts*/)
{
    co_return notForResumes();
}

QCoro::Task<Result<InterviewHotwordGeneration>>
ScriptedResumeRepository::generateInterviewHotwords(QString /*resumeId*/, std::optional<qint64> /*jdAnalysisAttemptId*/)
{
    co_return notForResumes();
}

QCoro::Task<Result<ListThreads>> ScriptedResumeRepository::listResumes(int page)
{
    return pages.take(page);
}

QCoro::Task<Result<Thread>> ScriptedResumeRepository::getResume(QString id)
{
    return resumes.take(std::move(id));
}

QCoro::Task<Result<QString>> ScriptedResumeRepository::createResume(QString title)
{
    return creates.take(std::move(title));
}

QCoro::Task<Result<void>> ScriptedResumeRepository::updateResume(QString id, Resume resume)
{
    return saves.take({std::move(id), std::move(resume)});
}

QCoro::Task<Result<void>> ScriptedResumeRepository::updateResumeTitle(QString id, QString title)
{
    return titles.take({std::move(id), std::move(title)});
}

QCoro::Task<Result<void>> ScriptedResumeRepository::deleteResume(QString id)
{
    return deletions.take(std::move(id));
}

StreamResponse<StreamMessage> ScriptedResumeRepository::getAnswerToWrittenTestQuestion(WrittenTestRequest /*request*/)
{
    StreamController<StreamMessage> closed;
    closed.close();
    return {.stream = closed.stream(), .cancel = nothingToCancel};
}

} // namespace vantoro::test
