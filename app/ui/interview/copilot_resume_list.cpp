/*
 * Collects resumes page by page from the repository and keeps the settings record's resume in line
 * with them. Fetched rows go through `append`, which also moves the page number and the has-more
 * flag, and then `syncSelectedResume` picks the record's resume from the rows held. `changed`
 * comes after both, so listeners read a list and a choice that agree.
 */
#include "ui/interview/copilot_resume_list.h"

#include "data/repositories/resume/resume_repository.h"
#include "ui/interview/copilot_settings.h"

#include <QPointer>

namespace vantoro {

CopilotResumeList::CopilotResumeList(ResumeRepository& repository, CopilotSettings& settings, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_settings(settings)
{
}

QCoro::Task<Result<void>> CopilotResumeList::loadFirstPage()
{
    m_resumePage = 1;
    m_hasMoreResumes = true;
    m_resumes.clear();
    m_resumesLoaded = false;
    m_resumesLoadFailed = false;
    emit changed();

    QPointer<CopilotResumeList> self(this);
    const Result<ListThreads> fetched = co_await m_repository.listResumes(1);
    // Ends quietly when the list was destroyed during the request; the members below no longer
    // exist.
    if (!self)
        co_return Ok{};
    if (fetched.ok())
        append(fetched.value(), 1);
    else
        m_resumesLoadFailed = true;
    m_resumesLoaded = true;
    syncSelectedResume();
    emit changed();
    if (const Error* error = fetched.error())
        co_return *error;
    co_return Ok{};
}

QCoro::Task<Result<ListThreads>> CopilotResumeList::listResumes(int page)
{
    if (page == 1) {
        m_resumesLoaded = false;
        m_resumesLoadFailed = false;
        emit changed();
    }
    QPointer<CopilotResumeList> self(this);
    Result<ListThreads> fetched = co_await m_repository.listResumes(page);
    if (!self)
        co_return fetched;
    if (fetched.ok()) {
        // Old rows are cleared once the new first page has arrived, so unlike `loadFirstPage` a
        // refresh leaves them in place while it waits and when it fails.
        if (page == 1)
            m_resumes.clear();
        append(fetched.value(), page);
        if (page == 1) {
            m_resumesLoaded = true;
            m_resumesLoadFailed = false;
        }
        syncSelectedResume();
    } else if (page == 1) {
        m_resumesLoaded = true;
        m_resumesLoadFailed = true;
    }
    emit changed();
    co_return fetched;
}

void CopilotResumeList::append(const ListThreads& page, int number)
{
    m_resumes.append(page.threads);
    m_resumePage = number;
    // Page 2 of 3 leaves more to load, page 3 of 3 does not; a total of 0 gives false as well.
    m_hasMoreResumes = number < page.totalPages;
}

void CopilotResumeList::syncSelectedResume()
{
    const std::optional<Thread>& selected = m_settings.record().resume;
    if (m_resumes.isEmpty()) {
        // With no rows there is nothing to choose, so the record's resume is emptied; the check
        // avoids a needless write when it is empty already.
        if (selected)
            m_settings.replace({.resume = std::optional<Thread>()});
        return;
    }
    // The first row is the fallback, replaced below by the row whose id matches the record's
    // resume.
    const Thread* next = &m_resumes.first();
    if (selected) {
        for (const Thread& resume : m_resumes) {
            if (resume.id == selected->id) {
                next = &resume;
                break;
            }
        }
    }
    // Written even when the id is unchanged, so the record takes over the freshly fetched copy of
    // the resume.
    m_settings.replace({.resume = std::optional<Thread>(*next)});
}

} // namespace vantoro
