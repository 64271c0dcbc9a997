/*
 * Plays the repository for the view model tests by passing each call to the script of its kind.
 * The script records the argument and hands back a task that ends when a reply is given, so
 * nothing here decides a result.
 */
#include "ui/resume/scripted_resume_repository.h"

namespace vantoro::test {

void ScriptedResumeRepository::failEverythingWaiting()
{
    // One failure serves all kinds. Each line below goes on until its kind has no waiting call,
    // including calls of that kind that its answers start.
    const Failure over = makeFailure<StorageException>(u"the test is over"_qs);
    pages.failWaiting(over);
    resumes.failWaiting(over);
    creates.failWaiting(over);
    saves.failWaiting(over);
    titles.failWaiting(over);
    deletions.failWaiting(over);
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
    // A script keeps one argument per call, so the id and the resume travel as a pair, which tests
    // compare as a whole.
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

} // namespace vantoro::test
