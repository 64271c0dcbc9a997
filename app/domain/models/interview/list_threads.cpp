/*
 * Writes, prints and hashes the app's own page of resumes. The type has no JSON reader, and its
 * list goes out under `threads`, not `resumes`.
 */
#include "domain/models/interview/list_threads.h"

#include "domain/models/interview/json_values.h"
#include "utils/describe.h"

namespace vantoro {

Json ListThreads::toJson() const
{
    return Json{{"total_pages", totalPages}, {"threads", jsonArray(threads)}};
}

QString ListThreads::toString() const
{
    return u"ListThreads(totalPages: "_qs + QString::number(totalPages) + u", threads: "_qs + describe(threads) + u')';
}

size_t qHash(const ListThreads& page, size_t seed) noexcept
{
    return qHashMulti(seed, u"ListThreads"_qs, page.totalPages, page.threads);
}

} // namespace vantoro
