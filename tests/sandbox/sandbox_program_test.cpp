/*
 * Runs the sandbox program as a child process and checks it from outside, through the file it
 * writes, its HTTP answers and its standard output. The program is handed a path for an
 * environment file, and the service address read from that file is the base of the requests that
 * follow. So the test has to wait for the file before it can ask for anything.
 */
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

// The sandbox as `scripts/run` starts it: its own process, telling the app where it is.
TEST(SandboxProgramTest, ServesTheServiceAndTellsTheAppWhereItIs)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // The directory is new for this run, so a file that appears here was not left by an earlier
    // one.
    const QString environmentFile = scratch.filePath(u"app.env"_qs);
    QProcess sandbox;
    sandbox.start(QString::fromUtf8(VANTORO_SANDBOX_PROGRAM), {u"--env-file"_qs, environmentFile});
    ASSERT_TRUE(sandbox.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(environmentFile); }, 10000))
        << sandbox.readAllStandardError().toStdString();

    QFile file(environmentFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> variables;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Splits at the first equals sign, so a value may hold more of them: A=b=c gives A and
        // b=c. The empty piece after a last newline has no sign, gives -1 and is skipped.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            variables.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    const QUrl service(variables.value(u"VANTORO_SERVICE_URL"_qs));
    EXPECT_EQ(service.host(), u"127.0.0.1"_qs);
    EXPECT_EQ(variables.value(u"VANTORO_CAPTCHA_SCRIPT_URL"_qs), service.toString() + u"/captcha/provider.js"_qs);

    EXPECT_EQ(variables.value(u"VANTORO_WEBSITE_URL"_qs), service.toString());

    // A signed-out profile request is refused as the service refuses it.
    QNetworkAccessManager network;
    // A path with a leading slash replaces the base's path and keeps its scheme, host and port.
    // The caller owns the reply, hence the unique_ptr.
    const std::unique_ptr<QNetworkReply> reply(
        network.get(QNetworkRequest(service.resolved(QUrl(u"/api/user/profile"_qs)))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 5000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);

    // The site's agreement documents, which the sign-in pages open.
    for (const QString& path : {u"/agreement"_qs, u"/agreement_privacy"_qs}) {
        SCOPED_TRACE(path.toStdString());
        const std::unique_ptr<QNetworkReply> document(network.get(QNetworkRequest(service.resolved(QUrl(path)))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return document->isFinished(); }, 5000));
        EXPECT_EQ(document->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        EXPECT_TRUE(document->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(u"text/html"_qs));
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox.canReadLine(); }, 5000));
    const QString greeting = QString::fromUtf8(sandbox.readAllStandardOutput());
    EXPECT_TRUE(greeting.contains(u"the code 246810"_qs)) << greeting.toStdString();

    // Waiting after the kill lets the process end before its QProcess and the scratch directory
    // are destroyed.
    sandbox.kill();
    sandbox.waitForFinished();
}

} // namespace
} // namespace vantoro
