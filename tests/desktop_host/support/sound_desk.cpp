/*
 * Drives a PulseAudio server by running its command-line tools as child processes and reading the
 * tab-separated listings they print. Listings come through pactl, which turns a failed run into an
 * empty text, so to the methods that parse them a failure looks the same as an empty list. Tones
 * and speech are written as numbered WAV files in the desk's temporary directory, and play hands
 * such a file to a player process that the caller owns.
 */
#include "support/sound_desk.h"

#include <QDir>

namespace vantoro::test {

namespace {

// Runs one of the sound tools to its end; a tool that cannot start or fails yields nothing.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also gives false when the program never started, so this one condition
    // covers a missing tool, a run longer than 30 seconds, a crash and a non-zero exit.
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

} // namespace

bool SoundDesk::serverAnswers()
{
    // With PULSE_SERVER unset or empty, pactl is not run at all, so a desktop's own default server
    // is not taken for the test's.
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER") && run(u"pactl"_qs, {u"info"_qs}).has_value();
}

bool SoundDesk::serverExpected()
{
    return qEnvironmentVariable("VANTORO_EXPECT_PULSEAUDIO") == u"1";
}

QString SoundDesk::pactl(const QStringList& arguments)
{
    return run(u"pactl"_qs, arguments).value_or(QString());
}

bool SoundDesk::has(const QString& kind, const QString& name)
{
    const QStringList lines = pactl({u"list"_qs, u"short"_qs, kind}).split(u'\n', Qt::SkipEmptyParts);
    // The name is compared whole: a search for vantoro_microphone must not be satisfied by
    // vantoro_microphone_feed.
    return std::ranges::any_of(lines, [&](const QString& line) { return line.section(u'\t', 1, 1) == name; });
}

void SoundDesk::restoreLayout()
{
    // Sinks come first, because the microphone made below remaps the monitor of the feed sink.
    for (const char16_t* sink : {kSpeakers, kMicrophoneFeed}) {
        if (!has(u"sinks"_qs, text(sink)))
            pactl({u"load-module"_qs, u"module-null-sink"_qs, u"sink_name="_qs + text(sink)});
    }
    if (!has(u"sources"_qs, text(kMicrophone)))
        pactl({u"load-module"_qs, u"module-remap-source"_qs, u"source_name="_qs + text(kMicrophone),
               u"master="_qs + text(kMicrophoneFeed) + u".monitor"_qs});
    pactl({u"set-default-sink"_qs, text(kSpeakers)});
    pactl({u"set-default-source"_qs, text(kMicrophone)});
}

QStringList SoundDesk::clientRecordStreams()
{
    // The microphone's own remapping reads the feed too; only clients' streams count.
    QStringList streams = pactl({u"list"_qs, u"short"_qs, u"source-outputs"_qs}).split(u'\n', Qt::SkipEmptyParts);
    streams.removeIf([](const QString& line) { return line.section(u'\t', 3, 3) != u"protocol-native.c"; });
    return streams;
}

int SoundDesk::recordStreamCount()
{
    return static_cast<int>(clientRecordStreams().size());
}

QString SoundDesk::recordedSource()
{
    const QStringList streams = clientRecordStreams();
    if (streams.size() != 1)
        return {};
    // The stream's line gives its source only as an index, so the sources listing is searched for
    // the name.
    const QString source = streams.front().section(u'\t', 1, 1);
    for (const QString& line : pactl({u"list"_qs, u"short"_qs, u"sources"_qs}).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.section(u'\t', 0, 0) == source)
            return line.section(u'\t', 1, 1);
    }
    return {};
}

void SoundDesk::unloadDeviceModule(const QString& device)
{
    for (const QString& line : pactl({u"list"_qs, u"short"_qs, u"modules"_qs}).split(u'\n', Qt::SkipEmptyParts)) {
        const QString arguments = line.section(u'\t', 2, 2);
        if (arguments.contains(u"sink_name="_qs + device) || arguments.contains(u"source_name="_qs + device))
            pactl({u"unload-module"_qs, line.section(u'\t', 0, 0)});
    }
}

QString SoundDesk::tone(int hertz, double seconds)
{
    // speech counts with the same m_made, so a tone and then a speech give tone-1.wav and
    // speech-2.wav.
    const QString file = QDir(m_fixtures.path()).filePath(u"tone-%1.wav"_qs.arg(++m_made));
    run(u"sox"_qs,
        {u"-n"_qs, u"-r"_qs, u"48000"_qs, u"-c"_qs, u"2"_qs, file, u"synth"_qs, QString::number(seconds), u"sine"_qs,
         QString::number(hertz), u"vol"_qs, u"0.5"_qs});
    return file;
}

QString SoundDesk::speech(const QString& words)
{
    const QString file = QDir(m_fixtures.path()).filePath(u"speech-%1.wav"_qs.arg(++m_made));
    run(u"espeak-ng"_qs, {u"-w"_qs, file, words});
    return file;
}

std::unique_ptr<QProcess> SoundDesk::play(const QString& file, const QString& sink)
{
    // Destroying a QProcess kills its program, so the caller must keep the result for as long as
    // the sound should last.
    auto player = std::make_unique<QProcess>();
    player->start(u"paplay"_qs, {u"--device="_qs + sink, file});
    return player;
}

} // namespace vantoro::test
