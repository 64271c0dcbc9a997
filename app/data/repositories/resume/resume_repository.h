/*
 * Defines the interface for listing, reading, creating, changing and deleting stored resumes. Each
 * operation is a coroutine task that ends in a value or an error, and the id that creation yields
 * is what the other single-record calls take.
 */
#pragma once

#include "domain/models/interview/list_threads.h"
#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

namespace vantoro {

// The user's stored resume records.
class ResumeRepository {
public:
    virtual ~ResumeRepository() = default;
    // Copying is ruled out, so an implementation cannot be sliced through this base.
    ResumeRepository(const ResumeRepository&) = delete;
    ResumeRepository& operator=(const ResumeRepository&) = delete;

    // A record without any identifier fails the whole page.
    [[nodiscard]] virtual QCoro::Task<Result<ListThreads>> listResumes(int page) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<Thread>> getResume(QString id) = 0;
    // The new record's id.
    [[nodiscard]] virtual QCoro::Task<Result<QString>> createResume(QString title) = 0;
    // Content and title are changed by separate calls, so changing both takes two requests that
    // can fail independently.
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResume(QString id, Resume resume) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> updateResumeTitle(QString id, QString title) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> deleteResume(QString id) = 0;

protected:
    ResumeRepository() = default;
};

} // namespace vantoro
