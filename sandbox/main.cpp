/*
 * Runs the sandbox service as a console program: it checks the options, starts the service,
 * optionally writes the app's environment to a file, prints how to sign in and what to try, and
 * then stays in the event loop. The environment is taken from the running service, so it can only
 * be written and printed after the start. Exit code 2 means a bad port, 1 a failed start or an
 * environment file that could not be written.
 */
#include "sample_resume_files.h"
#include "sandbox_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// The app's environment, one KEY=VALUE line each, written whole or not at all.
bool writeEnvironment(const QString& path, const QList<std::pair<QString, QString>>& variables)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a reader never
    // meets half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const auto& [name, value] : variables)
        file.write((name + u'=' + value + u'\n').toUtf8());
    // Also covers the writes above: if one of them failed, commit() returns false and an existing
    // file stays as it was.
    return file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"vantoro-sandbox"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"A stand-in for the Vantoro service on 127.0.0.1, with canned data for every screen."_qs);
    parser.addHelpOption();
    const QCommandLineOption port(u"port"_qs, u"The port to listen on; 0 takes any free one."_qs, u"port"_qs, u"0"_qs);
    const QCommandLineOption environmentFile(
        u"env-file"_qs, u"Once listening, write the app's environment (KEY=VALUE lines) to this file."_qs, u"path"_qs);
    const QCommandLineOption update(u"update"_qs,
                                    u"What the update check proposes: none, optional_update or force_update."_qs,
                                    u"action"_qs, u"none"_qs);
    const QCommandLineOption samples(u"samples"_qs, u"Where to write the sample resume files for the import."_qs,
                                     u"folder"_qs, QDir::temp().filePath(u"vantoro-sandbox-resumes"_qs));
    parser.addOptions({port, environmentFile, update, samples});
    parser.process(application);

    // The flag is needed because toUInt() returns 0 for text such as "abc", which would pass as
    // "any free port". The upper bound matters as well: 65536 would become 0 in the cast to
    // quint16.
    bool portIsNumber = false;
    const uint portNumber = parser.value(port).toUInt(&portIsNumber);
    if (!portIsNumber || portNumber > 65535) {
        QTextStream(stderr) << "vantoro-sandbox: --port takes a number from 0 to 65535\n";
        return 2;
    }

    try {
        const vantoro::sandbox::SandboxService service({
            .port = static_cast<quint16>(portNumber),
            .updateAction = parser.value(update),
            // Whole lines, so lines from the service's threads do not interleave.
            .log =
                [](const QString& line) {
                    std::fputs((line + u'\n').toUtf8().constData(), stdout);
                    // Output to a pipe or file is buffered, so without this a log line would
                    // appear late.
                    std::fflush(stdout);
                },
        });
        if (parser.isSet(environmentFile)
            && !writeEnvironment(parser.value(environmentFile), service.appEnvironment())) {
            QTextStream(stderr) << "vantoro-sandbox: cannot write " << parser.value(environmentFile) << '\n';
            return 1;
        }
        QTextStream out(stdout);
        out << "Vantoro sandbox on " << service.baseUrl().toString() << '\n'
            << "Sign in with any phone number (for example 13800000000) and the code " << service.account().validCode
            << '\n';
        for (const auto& [name, value] : service.appEnvironment())
            out << "  " << name << '=' << value << '\n';
        const QStringList sampleFiles = vantoro::sandbox::writeSampleResumeFiles(parser.value(samples));
        // Not fatal: the service is useful without the samples, so this is only mentioned.
        if (sampleFiles.isEmpty()) {
            out << "Cannot write the sample resume files to " << parser.value(samples) << '\n';
        } else {
            out << "Sample resume files to import, in " << QDir::toNativeSeparators(parser.value(samples))
                << " (a name holding fail, reject, lost, flaky or slow picks that failure):\n";
            for (const QString& name : sampleFiles)
                out << "  " << name << '\n';
        }
        QStringList analysisWords;
        for (const char* word : vantoro::test::FakeResumeAnalysisRoutes::kTitleWords)
            analysisWords.append(QString::fromLatin1(word));
        out << "Resume analysis: a resume title holding one of the words " << analysisWords.join(u", "_qs)
            << " picks that behaviour\n";
        // exec() returns only at the end, and until then the text could sit in the stream's
        // buffer.
        out.flush();
        // It keeps nothing: ending it by a signal loses nothing.
        return QCoreApplication::exec();
    } catch (const std::exception& failure) {
        QTextStream(stderr) << "vantoro-sandbox: " << failure.what() << '\n';
        return 1;
    }
}
