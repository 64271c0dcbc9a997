#include "data/services/interview_session/interview_server_frame_reader.h"
#include "interview_session_script.h"

#include <gtest/gtest.h>

#include <set>

namespace vantoro {
namespace {

namespace script = sandbox::interview_session_script;

TEST(InterviewSessionScriptTest, AFrameIsDueAfterEveryFewFramesOfAudio)
{
    for (int audio = 0; audio <= 3 * script::kFramesPerStep; ++audio) {
        SCOPED_TRACE(audio);
        const bool due = audio > 0 && audio % script::kFramesPerStep == 0;
        EXPECT_EQ(script::frameAfter(audio).isEmpty(), !due);
    }
    EXPECT_EQ(script::frameAfter(script::kFramesPerStep), script::frame(0));
    EXPECT_EQ(script::frameAfter(2 * script::kFramesPerStep), script::frame(1));
}

// The app's own reader takes every frame as an interview message, and a second round of the
// interview arrives as new messages rather than as changes of the first round's.
TEST(InterviewSessionScriptTest, EveryFrameIsAnInterviewMessageTheAppReads)
{
    InterviewServerFrameReader reader;
    std::set<QString> firstRound;
    std::set<QString> secondRound;
    bool interviewerHeard = false;
    bool asked = false;
    bool answered = false;
    bool candidateHeard = false;
    for (std::size_t step = 0; step < 2 * script::stepsPerRound(); ++step) {
        SCOPED_TRACE(step);
        const InterviewSessionTransportEvent event = reader.read(WebSocketMessage(script::frame(step)));
        const auto* message = std::get_if<InterviewSessionMessageEvent>(&event);
        ASSERT_NE(message, nullptr);
        (step < script::stepsPerRound() ? firstRound : secondRound).insert(message->message.id);
        interviewerHeard = interviewerHeard || !message->message.sound.isEmpty();
        asked = asked || !message->message.question.isEmpty();
        answered = answered || !message->message.answer.isEmpty();
        candidateHeard = candidateHeard || !message->message.microphone.isEmpty();
    }
    EXPECT_TRUE(interviewerHeard);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(candidateHeard);
    for (const QString& id : secondRound)
        EXPECT_FALSE(firstRound.contains(id)) << id.toStdString();
}

} // namespace
} // namespace vantoro
