#pragma once

#include "data/repositories/resume/resume_repository.h"
#include "ui/resume/scripted_calls.h"

#include <utility>

namespace vantoro::test {

// The resume records of the service as the view model tests play them.
class ScriptedResumeRepository final : public ResumeRepository {
public:
    ScriptedCalls<ListThreads, int> pages;
    ScriptedCalls<Thread, QString> resumes;
    ScriptedCalls<QString, QString> creates;
    ScriptedCalls<void, std::pair<QString, Resume>> saves;
    ScriptedCalls<void, std::pair<QString, QString>> titles;
    ScriptedCalls<void, QString> deletions;

    // Ends every call still waiting, so no coroutine is left hanging when a test ends.
    void failEverythingWaiting();

    [[nodiscard]] QCoro::Task<Result<ListThreads>> listResumes(int page) override;
    [[nodiscard]] QCoro::Task<Result<Thread>> getResume(QString id) override;
    [[nodiscard]] QCoro::Task<Result<QString>> createResume(QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResume(QString id, Resume resume) override;
    [[nodiscard]] QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) override;
    [[nodiscard]] QCoro::Task<Result<void>> deleteResume(QString id) override;
};

} // namespace vantoro::test
