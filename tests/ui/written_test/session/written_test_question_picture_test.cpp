/*
 * Checks how the text of a question's picture becomes an image, first through the reading function
 * alone and then through the item that reads in the background, and how the page list reports its
 * changes. The reader tests pass in generated PNGs and broken texts and compare the size or error
 * that comes back. The item test waits for the status to leave Loading before it compares the
 * outcome. The model test hands successive page lists to sync and counts the signals they cause.
 */
#include "support/eventually.h"
#include "support/png_bytes.h"
#include "ui/scoped_language.h"
#include "ui/written_test/session/written_test_page_list_model.h"
#include "ui/written_test/session/written_test_question_picture.h"
#include "ui/written_test/session/written_test_question_picture_reader.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

QString pngBase64(QSize size)
{
    return QString::fromLatin1(test::plainPng(size, Qt::darkCyan).toBase64());
}

TEST(WrittenTestQuestionPictureTest, APictureIsReadFromItsDataUriOrTheBase64AfterTheComma)
{
    const QString png = pngBase64({8, 6});
    struct Row {
        const char* name;
        QString text;
        // The size read, an empty one for bytes that are no picture, none for text not decoded.
        std::optional<QSize> read;
    };
    // The text/plain row carries no base64 marker, so its payload counts as decoded although it
    // yields no image; the %%% row promises Base64 and breaks that promise, which is an error.
    const QList<Row> rows{
        {"data URI", u"data:image/png;base64,"_qs + png, QSize(8, 6)},
        {"data URI in capitals", u"DATA:IMAGE/PNG;BASE64,"_qs + png, QSize(8, 6)},
        {"bare Base64", png, QSize(8, 6)},
        {"Base64 after a comma", u"whatever,"_qs + png, QSize(8, 6)},
        {"not a picture", QString::fromLatin1(QByteArray("plain text").toBase64()), QSize(0, 0)},
        {"percent-encoded data URI that is no picture", u"data:text/plain,hello"_qs, QSize(0, 0)},
        {"not Base64", u"data:image/png;base64,%%%"_qs, std::nullopt},
        {"a data URI without data", u"data:image/png;base64"_qs, std::nullopt},
    };
    for (const Row& row : rows) {
        // The bound is far larger than the 8x6 picture, so the expected 8x6 also shows that a
        // small picture is not enlarged.
        const Result<QImage> read = readWrittenTestQuestionPicture(row.text, {1920, 1080});
        if (!row.read) {
            EXPECT_TRUE(read.error()) << row.name;
            continue;
        }
        ASSERT_TRUE(read.ok()) << row.name << read.failure()->toString().toStdString();
        EXPECT_EQ(read.value().size(), *row.read) << row.name;
    }
}

TEST(WrittenTestQuestionPictureTest, ABigScreenshotIsScaledDownToTheBoundKeepingItsShape)
{
    // Both sides are twice the bound, so halving them fills it exactly.
    const Result<QImage> read = readWrittenTestQuestionPicture(pngBase64({3840, 2160}), {1920, 1080});
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().size(), QSize(1920, 1080));
    // Here the height decides: 1080 / 4000 = 0.27, and 1000 * 0.27 gives the width of 270.
    const Result<QImage> tall = readWrittenTestQuestionPicture(pngBase64({1000, 4000}), {1920, 1080});
    ASSERT_TRUE(tall.ok());
    EXPECT_EQ(tall.value().size(), QSize(270, 1080));
}

TEST(WrittenTestQuestionPictureTest, TheItemReadsOnAWorkerAndSaysWhyItFailed)
{
    const ScopedLanguage chinese(u"zh"_qs);
    struct Row {
        QString source;
        WrittenTestQuestionPicture::Status status;
        QString failure;
    };
    // Bytes that decode but hold no picture give the bare failure text; only text that cannot be
    // decoded adds the exception's own words.
    const QList<Row> rows{
        {pngBase64({8, 6}), WrittenTestQuestionPicture::Status::Ready, QString()},
        {QString::fromLatin1(QByteArray("plain text").toBase64()), WrittenTestQuestionPicture::Status::Failed,
         u"加载失败"_qs},
        {u"data:image/png;base64,%%%"_qs, WrittenTestQuestionPicture::Status::Failed,
         u"加载失败: FormatException: invalid Base64 image data"_qs},
    };
    for (const Row& row : rows) {
        WrittenTestQuestionPicture picture;
        picture.setSource(row.source);
        // Loading is expected as soon as setSource returns, for the broken sources too, so a
        // failure is not reported from within the call.
        EXPECT_EQ(picture.status(), WrittenTestQuestionPicture::Status::Loading);
        ASSERT_TRUE(eventually([&] { return picture.status() != WrittenTestQuestionPicture::Status::Loading; }, 5s));
        EXPECT_EQ(picture.status(), row.status) << row.source.left(40).toStdString();
        EXPECT_EQ(picture.failureText(), row.failure) << row.source.left(40).toStdString();
    }
}

TEST(WrittenTestPageListModelTest, ANewPageIsInsertedAndAGrowingAnswerChangesOnlyItsRow)
{
    WrittenTestPageListModel rows;
    // Checks the model's signals against its contents on each change and ends the process at the
    // first mismatch.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);

    // The four syncs insert row 0, insert row 1, change the answer in row 0, and repeat the same
    // list. The repeat must stay silent, which leaves two insertions and one change.
    QList<WrittenQuestionAnswer> pages{{u"a"_qs, QString()}};
    rows.sync(pages);
    pages.append({u"b"_qs, QString()});
    rows.sync(pages);
    pages[0].answer = u"grows"_qs;
    rows.sync(pages);
    rows.sync(pages);

    ASSERT_EQ(inserted.size(), 2);
    // The arguments of rowsInserted are parent, first and last, so this reads the first row of the
    // second insertion.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.front().at(2).value<QList<int>>(), QList<int>{WrittenTestPageListModel::AnswerRole});
    EXPECT_EQ(rows.data(rows.index(0), WrittenTestPageListModel::AnswerRole), u"grows"_qs);
    // Page numbers count from 1 while rows count from 0, so row 1 carries number 2.
    EXPECT_EQ(rows.data(rows.index(1), WrittenTestPageListModel::NumberRole), 2);
    EXPECT_EQ(rows.answerAt(0), u"grows"_qs);
    // A row past the end gives an empty text.
    EXPECT_EQ(rows.answerAt(5), QString());
}

} // namespace
} // namespace vantoro::test
