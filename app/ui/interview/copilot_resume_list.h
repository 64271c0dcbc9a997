#pragma once

#include "domain/models/interview/list_threads.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

namespace vantoro {

class CopilotSettings;
class ResumeRepository;

// The resumes the settings screens choose from, page by page, and the record's resume kept
// among them: the first one when none is chosen or the chosen one is gone.
class CopilotResumeList final : public QObject {
    Q_OBJECT

public:
    CopilotResumeList(ResumeRepository& repository, CopilotSettings& settings, QObject* parent = nullptr);

    [[nodiscard]] const QList<Thread>& resumes() const { return m_resumes; }
    [[nodiscard]] int resumePage() const { return m_resumePage; }
    [[nodiscard]] bool hasMoreResumes() const { return m_hasMoreResumes; }
    [[nodiscard]] bool resumesLoaded() const { return m_resumesLoaded; }
    [[nodiscard]] bool resumesLoadFailed() const { return m_resumesLoadFailed; }

    // The loader of the first page: starts over from an empty list.
    [[nodiscard]] QCoro::Task<Result<void>> loadFirstPage();
    // A later page's failure changes nothing.
    [[nodiscard]] QCoro::Task<Result<ListThreads>> listResumes(int page);

signals:
    void changed();

private:
    void append(const ListThreads& page, int number);
    void syncSelectedResume();

    ResumeRepository& m_repository;
    CopilotSettings& m_settings;
    QList<Thread> m_resumes;
    int m_resumePage = 1;
    bool m_hasMoreResumes = false;
    bool m_resumesLoaded = false;
    bool m_resumesLoadFailed = false;
};

} // namespace vantoro
