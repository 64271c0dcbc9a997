/*
 * Runs two pipelines of a noise generator feeding a playback client, one per sink. start()
 * launches them in turn and gives up at the first failure; whatever already runs then is left to
 * the destructor.
 */
#include "support/sound_players.h"

#include <QStringList>

namespace vantoro::bench {

namespace {

// The pipe carries no header, so rate, channels and sample format must match the arguments given
// to pacat.
constexpr auto kRawFormat = "-r 48000 -c 2 -b 16 -e signed-integer -t raw";

} // namespace

SoundPlayers::~SoundPlayers()
{
    // Entries are null from the point where start() gave up.
    for (const auto& process : m_processes) {
        if (process && process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool SoundPlayers::start()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return false;
    const std::array<std::pair<QString, QString>, 2> plays{
        std::pair{u"whitenoise"_qs, u"vantoro_speakers"_qs},
        std::pair{u"pinknoise"_qs, u"vantoro_microphone_feed"_qs},
    };
    for (std::size_t index = 0; index < plays.size(); ++index) {
        // Each pair takes two neighbouring slots: index 1 uses 2 and 3.
        auto& maker = m_processes.at(2 * index);
        auto& player = m_processes.at(2 * index + 1);
        maker = std::make_unique<QProcess>();
        player = std::make_unique<QProcess>();
        // The pipe is set up at launch, so the two are joined before either starts.
        maker->setStandardOutputProcess(player.get());
        QStringList makes{u"-q"_qs, u"-n"_qs};
        makes << QString::fromLatin1(kRawFormat).split(u' ')
              << QStringList{u"-"_qs, u"synth"_qs, u"3600"_qs, plays.at(index).first, u"vol"_qs, u"0.3"_qs};
        maker->start(u"sox"_qs, makes);
        player->start(u"pacat"_qs,
                      {u"--playback"_qs, u"--device="_qs + plays.at(index).second, u"--rate=48000"_qs,
                       u"--channels=2"_qs, u"--format=s16le"_qs});
        if (!maker->waitForStarted() || !player->waitForStarted())
            return false;
    }
    return true;
}

} // namespace vantoro::bench
