#include "platform/web_page/web_page_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace vantoro {

namespace {

// Marks a program that is ending, with the time its grace is over.
constexpr const char* kEndingBy = "vantoroWebPageProgramEndingBy";
// Marks an application that waits for its ending programs as it goes.
constexpr const char* kWaitsAtExit = "vantoroWaitsForWebPagePrograms";
// How long a killed program may take to be gone.
constexpr int kKilledWaitMs = 2000;

void waitAtExit()
{
    waitForEndingWebPagePrograms();
}

} // namespace

QString webPageProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + u"/vantoro-web"_qs;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QString::fromUtf8(VANTORO_WEB_PAGE_PROGRAM);
}

void endWebPageProgram(QProcess* process, std::chrono::milliseconds grace)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    if (!application) {
        // Nothing would end it later: it is killed and waited for now.
        delete process;
        return;
    }
    process->setParent(application);
    process->setProperty(kEndingBy, QDeadlineTimer(grace).deadline());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(grace, process, &QProcess::kill);
    if (!application->property(kWaitsAtExit).toBool()) {
        application->setProperty(kWaitsAtExit, true);
        // Runs as the application is destroyed, before its children are.
        qAddPostRoutine(waitAtExit);
    }
}

void waitForEndingWebPagePrograms()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    for (QProcess* process : application->findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant endingBy = process->property(kEndingBy);
        if (!endingBy.isValid())
            continue;
        QObject::disconnect(process, &QProcess::finished, process, &QObject::deleteLater);
        if (process->state() != QProcess::NotRunning) {
            QDeadlineTimer graceOver;
            graceOver.setDeadline(endingBy.toLongLong());
            const qint64 left = graceOver.remainingTime();
            if (left <= 0 || !process->waitForFinished(static_cast<int>(left))) {
                process->kill();
                process->waitForFinished(kKilledWaitMs);
            }
        }
        delete process;
    }
}

} // namespace vantoro
