/*
 * Builds the text forms of import jobs, the list's from those of its jobs; request id, error and
 * timing are left out.
 */
#include "domain/models/interview/resume_import_job.h"

#include "utils/enum_text.h"

#include <QStringList>

namespace vantoro {

QString ResumeImportJob::toString() const
{
    QString text = u"ResumeImportJob(jobId: "_qs + QString::number(jobId) + u", status: "_qs + name(status)
        + u", version: "_qs + QString::number(version);
    // Without a resume id the text closes right after the version.
    if (resumeId)
        text += u", resumeId: "_qs + QString::number(*resumeId);
    return text + u')';
}

QString ResumeImportJobList::toString() const
{
    QStringList texts;
    for (const ResumeImportJob& job : jobs)
        texts.append(job.toString());
    return u"ResumeImportJobList(["_qs + texts.join(u", "_qs) + u"])"_qs;
}

} // namespace vantoro
