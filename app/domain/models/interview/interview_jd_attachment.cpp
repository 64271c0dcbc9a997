/*
 * Prints and hashes a job-description attachment over the same two fields its equality compares,
 * so equal attachments hash alike under one seed.
 */
#include "domain/models/interview/interview_jd_attachment.h"

#include <QHashFunctions>

namespace vantoro {

QString InterviewJdAttachment::toString() const
{
    return u"InterviewJdAttachment(attemptId: "_qs + QString::number(attemptId) + u", title: "_qs + title + u')';
}

size_t qHash(const InterviewJdAttachment& attachment, size_t seed) noexcept
{
    return qHashMulti(seed, u"InterviewJdAttachment"_qs, attachment.attemptId, attachment.title);
}

} // namespace vantoro
