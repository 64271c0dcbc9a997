/*
 * Gives the rows and the pages of the analysis list their text forms and hashes, covering the same
 * members as their defaulted equality.
 */
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"

#include "domain/models/interview/hash_optional.h"
#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

QString JdAnalysisAttemptSummary::toString() const
{
    return textForm("JdAnalysisAttemptSummary",
                    {
                        {"attemptId", QString::number(attemptId)},
                        {"status", enumText(status)},
                        {"title", title},
                        {"createdAt", QString::number(createdAt)},
                        {"updatedAt", QString::number(updatedAt)},
                        {"errorCode", describe(errorCode)},
                    });
}

QString JdAnalysisAttemptList::toString() const
{
    return textForm("JdAnalysisAttemptList",
                    {{"attempts", describe(attempts)}, {"totalPages", QString::number(totalPages)}});
}

size_t qHash(const JdAnalysisAttemptSummary& summary, size_t seed) noexcept
{
    // The required members go first; their hash then seeds that of the optional error code, so
    // both parts reach the result.
    seed = qHashMulti(seed, summary.attemptId, summary.status, summary.title, summary.createdAt, summary.updatedAt);
    return qHashOptional(summary.errorCode, seed);
}

size_t qHash(const JdAnalysisAttemptList& list, size_t seed) noexcept
{
    // Rows hash in list order. The page count is part of the value too: the same rows with
    // totalPages 1 and 2 are unequal lists.
    return qHashMulti(seed, qHashRange(list.attempts.cbegin(), list.attempts.cend()), list.totalPages);
}

} // namespace vantoro
