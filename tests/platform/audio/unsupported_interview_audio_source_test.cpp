/*
 * Checks an audio source that cannot capture, first with its default reason and then with a code
 * and message given to the constructor. The reason has to show both in the status, which can be
 * read before any start, and in the failure that start returns. Listening and stopping must still
 * work, so callers need no special path for such a source.
 */
#include "platform/audio/interview_audio_source_exception.h"
#include "platform/audio/unsupported_interview_audio_source.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

TEST(UnsupportedInterviewAudioSourceTest, NeverStartsAndSaysWhy)
{
    UnsupportedInterviewAudioSource source;
    const QString message = u"当前平台暂未接入本机音频采集。"_qs;
    EXPECT_EQ(source.status(),
              (InterviewAudioSourceStatus{.supported = false,
                                          .active = false,
                                          .failureCode = InterviewAudioSourceFailureCode::unsupportedPlatform,
                                          .message = message}));

    const auto started = runTask(source.start());
    ASSERT_TRUE(started.error());
    // The failure is held by its base type. The cast proves the concrete kind and gives access to
    // code(); it yields null for another kind, hence the assert before use.
    const auto* failure = dynamic_cast<const InterviewAudioSourceException*>(started.failure().get());
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->code(), InterviewAudioSourceFailureCode::unsupportedPlatform);
    EXPECT_EQ(failure->toString(),
              u"InterviewAudioSourceException(InterviewAudioSourceFailureCode.unsupportedPlatform): "_qs + message);

    bool ended = false;
    const auto subscription = source.packets().listen({.onData = {}, .onError = {}, .onDone = [&] { ended = true; }});
    // No event loop runs between listen and this check, so onDone has to be called from within
    // listen itself.
    EXPECT_TRUE(ended);
    // Stopping succeeds even though the start before it failed.
    EXPECT_TRUE(runTask(source.stop()).ok());
}

TEST(UnsupportedInterviewAudioSourceTest, CarriesTheCodeAndMessageItWasGiven)
{
    UnsupportedInterviewAudioSource source(u"no capture here"_qs, InterviewAudioSourceFailureCode::captureFailed);
    const auto started = runTask(source.start());
    ASSERT_TRUE(started.error());
    EXPECT_EQ(started.failure()->toString(),
              u"InterviewAudioSourceException(InterviewAudioSourceFailureCode.captureFailed): no capture here"_qs);
    EXPECT_EQ(source.status().failureCode, InterviewAudioSourceFailureCode::captureFailed);
}

} // namespace
} // namespace vantoro
