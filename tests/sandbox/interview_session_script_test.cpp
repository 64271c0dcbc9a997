#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "data/services/interview_session/interview_server_frame_reader.h"
#include "interview_audio_tally.h"
#include "interview_session_script.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace vantoro {
namespace {

namespace script = sandbox::interview_session_script;

TEST(InterviewSessionScriptTest, AStepIsDueForEveryStretchOfOneSourcesAudio)
{
    struct Case {
        qint64 audioMs;
        std::size_t steps;
    };
    for (const Case& c : {Case{0, 0}, Case{1499, 0}, Case{1500, 1}, Case{2999, 1}, Case{3000, 2}, Case{45'000, 30}}) {
        SCOPED_TRACE(c.audioMs);
        EXPECT_EQ(script::stepsDue(c.audioMs), c.steps);
    }
}

// Real capture sends about 50 messages a second per source: the pace follows audio time.
TEST(InterviewSessionScriptTest, TheTallyCountsTheBusiestSourcesAudioTime)
{
    const auto framed = [](InterviewAudioPacketSource source, InterviewAudioPacketFormat format, qsizetype samples) {
        QByteArray bytes(samples * 2, '\0');
        if (format == InterviewAudioPacketFormat::wavPcm16)
            bytes.prepend(QByteArray("RIFF") + QByteArray(40, '\0'));
        return InterviewAudioFrameCodec::encodeFramedV1({.source = source, .format = format, .bytes = bytes}, 0);
    };
    using Source = InterviewAudioPacketSource;
    using Format = InterviewAudioPacketFormat;

    sandbox::InterviewAudioTally doubleStream;
    for (int message = 0; message < 75; ++message) { // 1.5 s of 20 ms buffers from each source
        doubleStream.add(framed(Source::system, Format::pcmS16le16kMono, 320));
        doubleStream.add(framed(Source::microphone, Format::pcmS16le16kMono, 320));
    }
    EXPECT_EQ(doubleStream.busiestSourceMs(), 1500);
    doubleStream.add(framed(Source::microphone, Format::wavPcm16, 16000));
    EXPECT_EQ(doubleStream.busiestSourceMs(), 2500);

    sandbox::InterviewAudioTally singleStream;
    singleStream.add(QByteArray(640, '\0'));
    EXPECT_EQ(singleStream.busiestSourceMs(), 20);
    // A header whose length does not fit its message counts nothing.
    QByteArray cut = framed(Source::system, Format::pcmS16le16kMono, 320000);
    cut.chop(2);
    singleStream.add(cut);
    EXPECT_EQ(singleStream.busiestSourceMs(), 20);
}

// The app's own reader takes every frame as an interview message, and a second round of the
// interview arrives as new messages rather than as changes of the first round's.
TEST(InterviewSessionScriptTest, EveryFrameIsAnInterviewMessageTheAppReads)
{
    InterviewServerFrameReader reader;
    // Ids of the first session's two rounds and of a second session's first round: a round or
    // a session started again on the same screen adds messages instead of rewriting old ones.
    std::array<std::set<QString>, 3> ids;
    bool interviewerHeard = false;
    bool asked = false;
    bool answered = false;
    bool candidateHeard = false;
    const auto read = [&](std::size_t step, std::size_t session, std::set<QString>& into) {
        const InterviewSessionTransportEvent event = reader.read(WebSocketMessage(script::frame(step, false, session)));
        const auto* message = std::get_if<InterviewSessionMessageEvent>(&event);
        ASSERT_NE(message, nullptr);
        into.insert(message->message.id);
        interviewerHeard = interviewerHeard || !message->message.sound.isEmpty();
        asked = asked || !message->message.question.isEmpty();
        answered = answered || !message->message.answer.isEmpty();
        candidateHeard = candidateHeard || !message->message.microphone.isEmpty();
    };
    for (std::size_t step = 0; step < 2 * script::stepsPerRound(); ++step) {
        SCOPED_TRACE(step);
        read(step, 1, ids[step < script::stepsPerRound() ? 0 : 1]);
        if (step < script::stepsPerRound())
            read(step, 2, ids[2]);
    }
    EXPECT_TRUE(interviewerHeard);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(candidateHeard);
    for (const QString& id : ids[0]) {
        EXPECT_FALSE(ids[1].contains(id)) << id.toStdString();
        EXPECT_FALSE(ids[2].contains(id)) << id.toStdString();
    }
}

// The interviewer's words and the questions come translated to a session that named a target,
// and untranslated to any other.
TEST(InterviewSessionScriptTest, TranslationsGoOnlyToSessionsThatNameATarget)
{
    InterviewServerFrameReader reader;
    for (std::size_t step = 0; step < script::stepsPerRound(); ++step) {
        SCOPED_TRACE(step);
        for (const bool translating : {false, true}) {
            const InterviewSessionTransportEvent event
                = reader.read(WebSocketMessage(script::frame(step, translating, 1)));
            const auto* read = std::get_if<InterviewSessionMessageEvent>(&event);
            ASSERT_NE(read, nullptr);
            const InterviewCopilotMessage& message = read->message;
            EXPECT_EQ(!message.soundTranslation.isEmpty(), translating && !message.sound.isEmpty());
            EXPECT_EQ(!message.questionTranslation.isEmpty(), translating && !message.question.isEmpty());
        }
    }
}

} // namespace
} // namespace vantoro
