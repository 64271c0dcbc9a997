/*
 * Copies, describes and hashes a resume record. Both times go through one ISO formatter for the
 * JSON and the text form, while the hash takes the time values themselves.
 */
#include "domain/models/interview/thread.h"

#include "domain/models/interview/hash_optional.h"
#include "domain/models/interview/json_values.h"

namespace vantoro {

namespace {

// Milliseconds are kept, so two times within one second stay distinct; an invalid time gives an
// empty text.
QString isoText(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QString describeTime(const std::optional<QDateTime>& time)
{
    return time ? isoText(*time) : u"null"_qs;
}

} // namespace

Thread Thread::copyWithResume(std::optional<Resume> document) const
{
    // The whole record is copied before the document is replaced, so this one stays unchanged;
    // passing nullopt drops the document from the copy.
    Thread copy = *this;
    copy.resume = std::move(document);
    return copy;
}

Json Thread::toJson() const
{
    return Json{
        {"id", jsonText(id)},
        {"title", jsonText(title)},
        {"updated_at", jsonText(isoText(updatedAt))},
        {"context_dtime", jsonOrNull(contextDtime, [](const QDateTime& time) { return jsonText(isoText(time)); })},
        {"resume", jsonOrNull(resume, [](const Resume& document) { return document.toJson(); })},
    };
}

QString Thread::toString() const
{
    return u"Thread(id: "_qs + id + u", title: "_qs + title + u", updatedAt: "_qs + isoText(updatedAt)
        + u", contextDtime: "_qs + describeTime(contextDtime) + u", resume: "_qs + describe(resume) + u')';
}

size_t qHash(const Thread& thread, size_t seed) noexcept
{
    seed = qHashMulti(seed, u"Thread"_qs, thread.id, thread.title, thread.updatedAt);
    seed = qHashOptional(thread.contextDtime, seed);
    return qHashOptional(thread.resume, seed);
}

} // namespace vantoro
