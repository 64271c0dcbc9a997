/*
 * Checks how a captcha page is loaded, from a Qt resource path and from files in a temporary
 * directory. Each test runs the loading task to its end and inspects the Result: the text, or the
 * type of the failure. The last test calls one loader repeatedly, since what it keeps between
 * calls is the point there.
 */
#include "data/services/local/html_loader.h"
#include "data/services/printers.h"
#include "support/run_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// True only if the bytes were all accepted; the file closes on return, so a loader called next
// sees the content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(HtmlLoaderTest, YieldsTheWholeResourceDecodedAsUtf8)
{
    HtmlLoader loader(u":/html_loader_test/captcha_fixture.html"_qs);

    const Result<QString> page = test::runTask(loader.loadCaptchaHtml());

    ASSERT_TRUE(page.ok()) << page.toString().toStdString();
    EXPECT_EQ(page.value(), u"<!doctype html>\n<p>验证码 ✓</p>\n"_qs);
}

TEST(HtmlLoaderTest, MissingPageIsAStorageError)
{
    HtmlLoader loader(u":/html_loader_test/missing.html"_qs);

    const Result<QString> page = test::runTask(loader.loadCaptchaHtml());

    ASSERT_TRUE(page.error());
    // The cast gives null for any other exception type, so this checks the kind of failure.
    EXPECT_NE(dynamic_cast<const StorageException*>(page.failure().get()), nullptr) << page.toString().toStdString();
}

TEST(HtmlLoaderTest, PageThatIsNotUtf8IsAFormatError)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(u"captcha.html"_qs);
    // The bytes 0xff and 0xfe cannot occur in UTF-8.
    ASSERT_TRUE(writeFile(path, QByteArray("<p>\xff\xfe</p>")));
    HtmlLoader loader(path);

    const Result<QString> page = test::runTask(loader.loadCaptchaHtml());

    ASSERT_TRUE(page.error());
    const auto* failure = dynamic_cast<const FormatException*>(page.failure().get());
    ASSERT_NE(failure, nullptr) << page.toString().toStdString();
    EXPECT_EQ(failure->source(), path);
}

TEST(HtmlLoaderTest, KeepsTheFirstSuccessfulReadButNotAFailure)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(u"captcha.html"_qs);
    HtmlLoader loader(path);

    // The file does not exist yet; were this failure kept, the next read could not succeed.
    EXPECT_TRUE(test::runTask(loader.loadCaptchaHtml()).error());

    ASSERT_TRUE(writeFile(path, "first"));
    const Result<QString> first = test::runTask(loader.loadCaptchaHtml());
    ASSERT_TRUE(first.ok()) << first.toString().toStdString();
    EXPECT_EQ(first.value(), u"first"_qs);

    // With the file gone, "first" can only come from the loader's memory.
    ASSERT_TRUE(QFile::remove(path));
    const Result<QString> again = test::runTask(loader.loadCaptchaHtml());
    ASSERT_TRUE(again.ok()) << again.toString().toStdString();
    EXPECT_EQ(again.value(), u"first"_qs);
}

} // namespace
} // namespace vantoro
