/*
 * Hands two running child processes to endWebPageProgram() and checks that
 * waitForEndingWebPagePrograms() returns with both ended and deleted. One exits by itself after
 * 0.3 seconds; the other would sleep for 60 and has to be killed. A message handler collects Qt's
 * warnings about QProcess meanwhile, since destroying a running process shows up there.
 */
#include "platform/web_page/web_page_program.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// These are globals because a Qt message handler is a plain function and cannot capture anything.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_processWarnings;

void recordProcessWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"QProcess"_qs))
        g_processWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// A web page program that is slow to go after its channel closed, as on a loaded machine, and
// one that never goes by itself: the application ends neither by destroying a running process.
TEST(WebPageProgramTest, ProgramsStillEndingAreWaitedForOrKilledBeforeTheApplicationGoes)
{
    auto* slow = new QProcess;
    slow->start(u"sleep"_qs, {u"0.3"_qs});
    auto* hung = new QProcess;
    hung->start(u"sleep"_qs, {u"60"_qs});
    ASSERT_TRUE(slow->waitForStarted());
    ASSERT_TRUE(hung->waitForStarted());
    // Taken now, as processId() gives 0 once the process has ended, and the object itself is
    // deleted later.
    const qint64 hungPid = hung->processId();
    std::map<QString, QProcess::ExitStatus> ended;
    // Ends the connections when the test returns. It is declared after ended, so it is destroyed
    // first and no lambda can write to a map that is gone.
    QObject watcher;
    for (auto [name, process] : {std::pair{u"slow"_qs, slow}, std::pair{u"hung"_qs, hung}})
        QObject::connect(process, &QProcess::finished, &watcher,
                         [&ended, name](int, QProcess::ExitStatus status) { ended.emplace(name, status); });
    const QPointer<QProcess> slowProgram(slow);
    const QPointer<QProcess> hungProgram(hung);

    endWebPageProgram(slow);
    // 200 ms is far short of 60 seconds, so this one is killed, which QProcess reports as
    // CrashExit.
    endWebPageProgram(hung, 200ms);
    EXPECT_EQ(slow->parent(), QCoreApplication::instance()) << "the application holds what is still ending";

    g_processWarnings.clear();
    g_previousHandler = qInstallMessageHandler(recordProcessWarnings);
    waitForEndingWebPagePrograms();
    qInstallMessageHandler(g_previousHandler);

    EXPECT_EQ(ended,
              (std::map<QString, QProcess::ExitStatus>{{u"slow"_qs, QProcess::NormalExit},
                                                       {u"hung"_qs, QProcess::CrashExit}}));
    EXPECT_FALSE(slowProgram);
    EXPECT_FALSE(hungProgram);
    EXPECT_TRUE(g_processWarnings.isEmpty()) << g_processWarnings.join(u'\n').toStdString();
    // Signal 0 is not delivered and just asks whether the process exists. A killed child that
    // nobody waited for would still count as existing.
    EXPECT_NE(::kill(static_cast<pid_t>(hungPid), 0), 0) << "the killed program is gone, not left behind";
}

} // namespace
} // namespace vantoro
