#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vantoro::test {

// The private sound server that scripts/test starts, driven through its own tools: the devices
// of a desk (speakers, and a microphone fed through a second output), tones and speech made
// with sox and espeak-ng, and paplay to sound them.
class SoundDesk {
public:
    static constexpr auto kSpeakers = u"vantoro_speakers";
    static constexpr auto kMicrophoneFeed = u"vantoro_microphone_feed";
    static constexpr auto kMicrophone = u"vantoro_microphone";

    // Whether a server answers; tests that need one skip without it unless it is expected
    // (VANTORO_EXPECT_PULSEAUDIO=1), where they fail instead.
    [[nodiscard]] static bool serverAnswers();
    [[nodiscard]] static bool serverExpected();

    // Puts back the speakers, the microphone and the defaults that a test changed.
    void restoreLayout();

    // pactl's output, or an empty text when it failed.
    QString pactl(const QStringList& arguments);
    // The record streams that clients hold.
    [[nodiscard]] int recordStreamCount();
    // The name of the source that the only record stream reads, or an empty text.
    [[nodiscard]] QString recordedSource();
    // The module that made `device`, unloaded.
    void unloadDeviceModule(const QString& device);

    // A sine tone of `hertz` at 48 kHz stereo, so the server has to convert it.
    [[nodiscard]] QString tone(int hertz, double seconds);
    [[nodiscard]] QString speech(const QString& words);
    // Plays `file` on `sink` without waiting.
    [[nodiscard]] std::unique_ptr<QProcess> play(const QString& file, const QString& sink);

private:
    [[nodiscard]] bool has(const QString& kind, const QString& name);
    [[nodiscard]] QStringList clientRecordStreams();

    QTemporaryDir m_fixtures;
    int m_made = 0;
};

} // namespace vantoro::test

// In a test's set-up: skips where no sound server runs, and fails where one is expected.
#define VANTORO_REQUIRE_SOUND_SERVER()                                                                                 \
    do {                                                                                                               \
        if (!::vantoro::test::SoundDesk::serverAnswers()) {                                                            \
            if (::vantoro::test::SoundDesk::serverExpected())                                                          \
                FAIL() << "The sound server that scripts/test starts does not answer";                                 \
            GTEST_SKIP() << "No sound server; scripts/test starts one";                                                \
        }                                                                                                              \
    } while (false)
