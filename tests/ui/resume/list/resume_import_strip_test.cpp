/*
 * Checks the two functions behind the import strip: which sessions it shows and in what order, and
 * how each job status looks. Sessions are built directly from jobs, without a coordinator.
 */
#include "application/resume_import/import_fixture.h"
#include "ui/resume/list/resume_import_strip.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using Status = ResumeImportJobStatus;

// The one number serves as the job's id and its version too, so a larger value means a newer job
// in every respect.
ResumeImportSession sessionOf(const QString& requestId, Status status, qint64 updatedAt)
{
    ResumeImportSession session(requestId, ResumeImportClientPhase::queued, 1.0);
    ResumeImportJob job = jobOf(requestId, updatedAt, status, updatedAt);
    return session.withJob(job);
}

QStringList idsOf(const QList<ResumeImportSession>& sessions)
{
    QStringList ids;
    for (const auto& session : sessions)
        ids.append(session.requestId());
    return ids;
}

// The running job has the lowest number, 5, and still comes first. The finished ones follow as 50
// and 40, and 10 is dropped as the fourth.
TEST(ResumeImportStripTest, ShowsUnfinishedFirstThenTheNewestFinishedAtMostThree)
{
    const QList<ResumeImportSession> sessions{
        sessionOf(u"old-done"_qs, Status::succeeded, 10),
        sessionOf(u"new-failed"_qs, Status::failed, 40),
        sessionOf(u"running"_qs, Status::running, 5),
        sessionOf(u"newest-done"_qs, Status::succeeded, 50),
    };

    EXPECT_EQ(idsOf(visibleResumeImportSessions(sessions)),
              (QStringList{u"running"_qs, u"newest-done"_qs, u"new-failed"_qs}));
}

// The icon only has to be named; which one it is stays open.
TEST(ResumeImportStripTest, ReadsEachStatusInChinese)
{
    struct Case {
        Status status;
        QString label;
        bool failed;
    };
    for (const Case& expected :
         {Case{Status::queued, u"排队中"_qs, false}, Case{Status::running, u"处理中"_qs, false},
          Case{Status::succeeded, u"处理完成"_qs, false}, Case{Status::failed, u"处理失败"_qs, true}}) {
        const ResumeImportStripLook look = resumeImportStripLook(expected.status);
        EXPECT_EQ(look.label, expected.label);
        EXPECT_EQ(look.failed, expected.failed);
        EXPECT_FALSE(look.iconName.isEmpty());
    }
}

} // namespace
} // namespace vantoro::test
