/*
 * Checks the parts that show recent imports: the action label, the date text, the rows of the
 * recent section and the import button. The label and date tests are plain tables of inputs and
 * expected texts. The rows and the button are bound to a view model over a fake repository, whose
 * open requests the tests answer one by one to walk through refreshes and uploads. Binding the
 * rows also starts monitoring, so the first list request is already waiting when a test gives its
 * first answer.
 */
#include "ui/knowledge_base/import/knowledge_import_action_label.h"
#include "ui/knowledge_base/import/knowledge_import_button_cue.h"
#include "ui/knowledge_base/import/knowledge_import_recent_rows.h"
#include "ui/knowledge_base/knowledge_import_flow_fixture.h"
#include "utils/local_date_time_text.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Stage = KnowledgeImportUploadStage;
using Status = KnowledgeImportBatchStatus;
using Rows = KnowledgeImportRecentRows;
using test::importBatch;

// The percentage appears while uploading and the progress is ignored in the other stages, as the
// idle case with 0.5 shows. 0.125 is exact in binary, so it is a true half: 12.5 becomes 13, where
// rounding to even would give 12. 0.994 gives 99.4 and so 99, not an early 100.
TEST(KnowledgeImportRecentTest, TheActionLabelFollowsTheStageWithHalvesRoundedUp)
{
    struct Case {
        const char* language;
        Stage stage;
        double progress;
        QString label;
    };
    const std::vector<Case> cases{
        {"en", Stage::idle, 0.5, u"Import file"_qs},
        {"en", Stage::preparing, 0.5, u"Cancel upload"_qs},
        {"en", Stage::uploading, 0.125, u"Cancel upload · 13%"_qs},
        {"en", Stage::uploading, 0.0, u"Cancel upload · 0%"_qs},
        {"en", Stage::uploading, 1.0, u"Cancel upload · 100%"_qs},
        {"en", Stage::submitting, 1.0, u"Submitting"_qs},
        {"zh", Stage::idle, 0, u"导入文件"_qs},
        {"zh", Stage::uploading, 0.994, u"取消上传 · 99%"_qs},
        {"zh", Stage::submitting, 1.0, u"正在提交"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // The label function takes no language, so the language is set around the call and lasts
        // for one case.
        const test::ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(knowledgeImportActionLabel(c.stage, c.progress), c.label);
    }
}

// Chinese uses the 24-hour clock with a padded hour, English the 12-hour clock without padding.
// The character before AM and PM is U+202F, a narrow no-break space, so a plain space in the
// expected text would not match. A moment given in UTC must read the same as its local form, and
// an invalid one gives an empty text.
TEST(KnowledgeImportRecentTest, DatesTakeTheLanguagesNumericPatternsWithAFullYear)
{
    const QDateTime afternoon(QDate(2026, 1, 5), QTime(16, 5), Qt::LocalTime);
    const QDateTime morning(QDate(2027, 11, 23), QTime(9, 30), Qt::LocalTime);
    struct Case {
        QDateTime moment;
        const char* language;
        QString text;
    };
    const std::vector<Case> cases{
        {afternoon, "zh", u"2026/1/5 16:05"_qs},         {morning, "zh", u"2027/11/23 09:30"_qs},
        {afternoon, "en", u"1/5/2026 4:05\u202FPM"_qs},  {morning, "en", u"11/23/2027 9:30\u202FAM"_qs},
        {afternoon.toUTC(), "zh", u"2026/1/5 16:05"_qs}, {QDateTime(), "en", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(localDateTimeText(c.moment, QString::fromLatin1(c.language)), c.text);
    }
}

struct RowsFixture : test::KnowledgeImportFlowFixture {
    // Answers the list request that is waiting, so a refresh must have been started first.
    void show(const QList<KnowledgeImportBatch>& batches) { repository.lists.answer(Ok{batches}); }

    [[nodiscard]] QVariant row(int index, Rows::Role role) const { return rows->data(rows->index(index), role); }

    // Held by pointer so that a test can end the section early. As a member of the derived fixture
    // it is also destroyed before the view model in the base, which it refers to.
    std::unique_ptr<Rows> rows = std::make_unique<Rows>();
};

TEST(KnowledgeImportRecentTest, TheSectionShowsTheFirstBatchesAndOnlyWhatItHas)
{
    RowsFixture f;
    f.rows->setViewModel(f.model.get());
    EXPECT_TRUE(f.model->isMonitoring());
    EXPECT_EQ(f.repository.lists.count(), 1);
    // No rows yet does not mean empty: the section counts as empty when it has no batches, no
    // running refresh and no failure to show.
    EXPECT_FALSE(f.rows->isEmpty()) << "a first refresh runs: the header with its spinner";
    EXPECT_TRUE(f.rows->isRefreshing());
    EXPECT_EQ(f.rows->rowCount(), 0);

    f.show({});
    EXPECT_TRUE(f.rows->isEmpty()) << "nothing, no refresh, no failure";

    QList<KnowledgeImportBatch> five;
    for (qint64 id = 1; id <= 5; ++id)
        five.append(importBatch(id, Status::succeeded));
    test::Pending<Result<void>> refresh(f.model->refreshBatches());
    EXPECT_TRUE(f.rows->isRefreshing());
    f.show(five);
    // Five batches were listed, but the section stops at three and keeps their order, so its last
    // row is id 3.
    EXPECT_EQ(f.rows->rowCount(), 3);
    EXPECT_EQ(f.row(2, Rows::BatchIdRole).toLongLong(), 3);

    test::Pending<Result<void>> failing(f.model->refreshBatches());
    f.repository.lists.answer(test::importFailure("status 500"));
    EXPECT_TRUE(f.rows->hasError());
    // Retrying starts a new refresh, which the next line answers with an empty list. With the
    // failure cleared and no batches left, the section is empty again.
    f.rows->retry();
    f.show({});
    EXPECT_FALSE(f.rows->hasError()) << "a refresh that succeeds clears the failure";
    EXPECT_TRUE(f.rows->isEmpty());
}

TEST(KnowledgeImportRecentTest, EachRowSaysWhatItsBatchIsInTheFormItsHostWants)
{
    RowsFixture f;
    const test::ScopedLanguage zh(u"zh"_qs);
    f.rows->setLanguage(u"zh"_qs);
    f.rows->setViewModel(f.model.get());
    KnowledgeImportBatch ready = importBatch(1, Status::succeeded);
    // Three file names make the title "a.pdf +2": the first name and the number of the others.
    ready.source = KnowledgeImportBatchSource{{{u"a.pdf"_qs}, {u"b.pdf"_qs}, {u"c.pdf"_qs}}};
    ready.extractedCount = 12;
    ready.createdAt = QDateTime(QDate(2026, 1, 5), QTime(16, 5), Qt::LocalTime);
    KnowledgeImportBatch failedWithMessage = importBatch(2, Status::failed);
    failedWithMessage.errorMessage = u"parser crashed at page 3"_qs;
    failedWithMessage.source = KnowledgeImportBatchSource{{{u"scan.pdf"_qs}}};
    // This batch has no message, source or creation time, so its row exercises the fallbacks: the
    // title "PDF", no failure line, and a subtitle that goes straight from the status to the
    // count.
    KnowledgeImportBatch failedSilently = importBatch(3, Status::failed);
    f.show({ready, failedWithMessage, failedSilently});

    EXPECT_EQ(f.row(0, Rows::TitleRole).toString(), u"a.pdf +2"_qs);
    EXPECT_EQ(f.row(0, Rows::SubtitleRole).toString(), u"待审核 · 2026/1/5 16:05 · 12 条"_qs);
    EXPECT_EQ(f.row(0, Rows::CountTextRole).toString(), u"12 条"_qs);
    EXPECT_FALSE(f.row(0, Rows::ListFormRole).toBool()) << "the panel shows cards";
    // The host's wish for list rows takes effect on rows already shown, and just for the batch
    // that is ready for review.
    f.rows->setListRowsForReady(true);
    EXPECT_TRUE(f.row(0, Rows::ListFormRole).toBool());
    EXPECT_FALSE(f.row(1, Rows::ListFormRole).toBool()) << "only ready batches are list rows";

    EXPECT_EQ(f.row(1, Rows::TitleRole).toString(), u"scan.pdf"_qs);
    EXPECT_TRUE(f.row(1, Rows::ShowsFailureLineRole).toBool());
    EXPECT_EQ(f.row(1, Rows::StatusToneRole).toInt(), AppBadgeTone::Danger);
    EXPECT_EQ(f.row(2, Rows::TitleRole).toString(), u"PDF"_qs);
    EXPECT_FALSE(f.row(2, Rows::ShowsFailureLineRole).toBool());
    EXPECT_EQ(f.row(2, Rows::CreatedTextRole).toString(), QString());
    EXPECT_EQ(f.row(2, Rows::SubtitleRole).toString(), u"失败 · 0 条"_qs) << "no time, no separator for it";
}

TEST(KnowledgeImportRecentTest, MonitoringLastsAsLongAsTheSectionAndFollowsItsViewModel)
{
    RowsFixture f;
    auto other = f.make();
    f.rows->setViewModel(f.model.get());
    // Binding another view model must stop the monitoring of the previous one, or it would go on
    // refreshing for a section that no longer shows it.
    f.rows->setViewModel(other.get());
    EXPECT_FALSE(f.model->isMonitoring());
    EXPECT_TRUE(other->isMonitoring());
    f.rows.reset();
    EXPECT_FALSE(other->isMonitoring());
    // The first refreshes were never answered, so they are failed here to leave no request waiting
    // at the end of the test.
    f.repository.lists.failWaiting(test::importFailure("done").error);
}

TEST(KnowledgeImportRecentTest, TheImportButtonCancelsWhileItCanAndWaitsWhileTheBatchIsMade)
{
    const test::ScopedLanguage en(u"en"_qs);
    test::KnowledgeImportFlowFixture f;
    KnowledgeImportButtonCue cue;
    cue.setViewModel(f.model.get());
    QSignalSpy asked(&cue, &KnowledgeImportButtonCue::importRequested);
    EXPECT_EQ(cue.iconName(), u"upload_file"_qs);
    cue.activate();
    EXPECT_EQ(asked.size(), 1);

    test::Pending<Result<KnowledgeImportBatch>> import(f.model->importPdf(test::pdfFile()));
    // The import goes through three requests: the upload target, the upload itself and the
    // creation of the batch. Answering them in this order moves the button from stage to stage.
    f.repository.targets.answer(Ok{KnowledgeImportUploadTarget{.uploadRef = u"r"_qs, .maxBytes = 8 << 20}});
    f.repository.uploads.last()->onProgress(0.5);
    EXPECT_EQ(cue.label(), u"Cancel upload · 50%"_qs);
    EXPECT_EQ(cue.iconName(), u"close"_qs);
    EXPECT_TRUE(cue.enabled());
    // Once the file is uploaded the batch is being created. This stage can no longer be cancelled,
    // so the button is disabled and a tap leaves the stage as it is.
    f.repository.uploads.answer(Ok{});
    EXPECT_EQ(cue.label(), u"Submitting"_qs);
    EXPECT_EQ(cue.iconName(), u"hourglass_empty"_qs);
    EXPECT_FALSE(cue.enabled());
    cue.activate();
    EXPECT_EQ(f.model->uploadStage(), Stage::submitting) << "a disabled button does nothing";
    f.repository.creates.answer(Ok{importBatch(4, Status::queued)});

    test::Pending<Result<KnowledgeImportBatch>> second(f.model->importPdf(test::pdfFile()));
    EXPECT_TRUE(cue.cancels());
    // The tap cancels while the upload target is still awaited. The replies that follow, the
    // failed upload included, must not change the outcome, which names the cancellation and not
    // "connection closed".
    cue.activate();
    EXPECT_TRUE(
        f.repository.targets.answer(Ok{KnowledgeImportUploadTarget{.uploadRef = u"r"_qs, .maxBytes = 8 << 20}}));
    f.repository.uploads.answer(test::importFailure("connection closed"));
    ASSERT_TRUE(second.done());
    EXPECT_EQ(test::importOutcome(second.value()), u"Knowledge import cancelled"_qs);
    EXPECT_EQ(asked.size(), 1) << "a tap while an import runs never asks for a file";
}

} // namespace
} // namespace vantoro
