/*
 * Keeps the hotword list in step with the catalog repository and reports progress through one flag
 * per operation, a shared error and `changed`. Load, replacement and generation all run through
 * `tracked`, which handles flag and error; the first two then store the returned list themselves.
 * Limits and the need for a resume are checked beforehand, so a refusal goes to the caller alone
 * and leaves flags and error as they were.
 */
#include "ui/interview/copilot_hotwords.h"

#include "data/repositories/interview/interview_catalog_repository.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/hotword_terms.h"
#include "utils/general_exception.h"

#include <QPointer>

namespace vantoro {

CopilotHotwords::CopilotHotwords(InterviewCatalogRepository& catalogs, const CopilotSettings& settings, QObject* parent)
    : QObject(parent)
    , m_catalogs(catalogs)
    , m_settings(settings)
{
}

// The member pointer lets one body serve the three flags. The old error is dropped at the start,
// so a failure shown earlier vanishes while the new call runs.
template<typename T>
QCoro::Task<Result<T>> CopilotHotwords::tracked(bool CopilotHotwords::*flag, QCoro::Task<Result<T>> call)
{
    this->*flag = true;
    m_error.reset();
    emit changed();
    QPointer<CopilotHotwords> self(this);
    Result<T> result = co_await std::move(call);
    // The object went during the wait: the result still reaches the caller, but flag, error and
    // signal are members and must be left alone.
    if (!self)
        co_return result;
    if (result.error())
        m_error = result.failure();
    this->*flag = false;
    emit changed();
    co_return result;
}

QCoro::Task<Result<QList<InterviewHotword>>> CopilotHotwords::reloadInterviewHotwords()
{
    QPointer<CopilotHotwords> self(this);
    Result<QList<InterviewHotword>> loaded
        = co_await tracked(&CopilotHotwords::m_loading, m_catalogs.listInterviewHotwords());
    // A failed load keeps the previous list. `tracked` has already signalled the end of loading,
    // so the new list needs a signal of its own.
    if (self && loaded.ok()) {
        m_hotwords = loaded.value();
        emit changed();
    }
    co_return loaded;
}

QCoro::Task<Result<QList<InterviewHotword>>> CopilotHotwords::replaceInterviewHotwords(QStringList texts)
{
    // Normalized before counting, so repeats do not use up the limit: 205 texts with 10 repeats
    // among them leave 195 terms and pass.
    const QStringList terms = normalizeHotwordTexts(texts);
    if (terms.size() > kMaxTerms)
        co_return Error{makeFailure<GeneralException>(u"最多可设置 200 个热词。"_qs)};
    for (const QString& term : terms) {
        // Counts code points, not UTF-16 units: 64 characters outside the basic plane have a
        // `size()` of 128 and still pass.
        if (QStringView(term).toUcs4().size() > kMaxTermLength)
            co_return Error{makeFailure<GeneralException>(u"每个热词最多 64 个字符。"_qs)};
    }
    QPointer<CopilotHotwords> self(this);
    Result<QList<InterviewHotword>> saved
        = co_await tracked(&CopilotHotwords::m_saving, m_catalogs.replaceInterviewHotwords(terms));
    if (self && saved.ok()) {
        m_hotwords = saved.value();
        emit changed();
    }
    co_return saved;
}

QCoro::Task<Result<InterviewHotwordGeneration>> CopilotHotwords::generateInterviewHotwords()
{
    const auto& record = m_settings.record();
    if (!record.resume || record.resume->id.isEmpty())
        co_return Error{makeFailure<GeneralException>(u"请先选择一份简历。"_qs)};
    std::optional<qint64> attemptId;
    if (record.jdAttachment)
        attemptId = record.jdAttachment->attemptId;
    co_return co_await tracked(&CopilotHotwords::m_generating,
                               m_catalogs.generateInterviewHotwords(record.resume->id, attemptId));
}

} // namespace vantoro
