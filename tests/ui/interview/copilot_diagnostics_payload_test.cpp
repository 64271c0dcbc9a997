// The diagnostics the server reads: every key in its order, and ages measured on the clock.

#include "ui/interview/copilot_diagnostics_payload.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// A fixed moment passed in as now, so that the expected ages are exact and don't depend on when
// the test runs.
const QDateTime kNow(QDate(2026, 1, 1), QTime(9, 0, 10), Qt::UTC);

// Returns the keys in the order the payload iterates them. That tells something about the payload
// only as long as Json keeps insertion order, since a plain nlohmann::json sorts its keys.
std::vector<std::string> keysOf(const Json& payload)
{
    std::vector<std::string> keys;
    for (const auto& item : payload.items())
        keys.push_back(item.key());
    return keys;
}

// Built from a default snapshot, so a key has to be present even when there is nothing to report.
// The vectors are compared whole: a new, missing, renamed or moved key fails the test, and a
// change to the payload needs the same change here.
TEST(CopilotDiagnosticsPayloadTest, HoldsTheServersKeysInOrder)
{
    const Json payload = copilotDiagnosticsPayload({}, {}, kNow);
    EXPECT_EQ(keysOf(payload),
              (std::vector<std::string>{"client_session_id",
                                        "audio_chunk_count",
                                        "audio_chunk_bytes_total",
                                        "ws_send_count",
                                        "ws_send_bytes_total",
                                        "last_chunk_age_ms",
                                        "last_ws_send_age_ms",
                                        "is_recording",
                                        "timer_active",
                                        "subscription_active",
                                        "ws_state",
                                        "desktop_capture_mode",
                                        "desktop_expected_sources",
                                        "recorder_state",
                                        "microphone_permission",
                                        "microphone_health_phase",
                                        "microphone_rebuild_attempt_count",
                                        "last_microphone_packet_age_ms",
                                        "microphone_dropped_audio_bytes_total",
                                        "microphone_health_reason",
                                        "microphone_health_error",
                                        "last_microphone_health_event_age_ms",
                                        "retiring_cleanup_count"}));
}

TEST(CopilotDiagnosticsPayloadTest, AgesAreMillisecondsBeforeNowOrMinusOne)
{
    InterviewSessionDiagnosticsSnapshot snapshot;
    // 250 ms before 09:00:10 gives an age of 250, and ten seconds before gives 10000.
    snapshot.lastWsSendAt = kNow.addMSecs(-250);
    snapshot.lastAudioChunkAt = kNow.addSecs(-10);
    // An event at this very moment has age 0, which must stay distinct from the -1 of a time that
    // was never set.
    snapshot.lastMicrophoneHealthEventAt = kNow;
    const Json payload = copilotDiagnosticsPayload(snapshot, {}, kNow);
    EXPECT_EQ(payload["last_ws_send_age_ms"], 250);
    EXPECT_EQ(payload["last_chunk_age_ms"], 10000);
    EXPECT_EQ(payload["last_microphone_health_event_age_ms"], 0);
    EXPECT_EQ(payload["last_microphone_packet_age_ms"], -1);
}

// One row drives several independent values at once, so a failure should be read by the key it
// names and not only by the row.
TEST(CopilotDiagnosticsPayloadTest, DescribesTheCaptureAndTheRecorder)
{
    struct Case {
        // Without a mode both the capture mode and the expected sources are empty strings, not
        // null.
        std::optional<InterviewCaptureMode> mode;
        bool recorderOpen;
        bool recorderCapturing;
        const char* captureMode;
        const char* sources;
        const char* recorder;
    };
    // The recorder's state comes from two flags: open and capturing is "recording", open alone is
    // "ready", and neither is "closed".
    const Case cases[] = {
        {InterviewCaptureMode::advanced, true, true, "advanced", "system,microphone", "recording"},
        {InterviewCaptureMode::automatic, true, false, "automatic", "microphone", "ready"},
        {std::nullopt, false, false, "", "", "closed"},
    };
    for (const Case& c : cases) {
        InterviewSessionDiagnosticsSnapshot snapshot;
        snapshot.recorderOpen = c.recorderOpen;
        snapshot.recorderCapturing = c.recorderCapturing;
        // The connection follows the mode's presence here and the microphone permission below its
        // absence. This covers both values of each without further columns.
        snapshot.serverConnected = c.mode.has_value();
        // Set in each row while the phase keeps its default, which shows that the reason is
        // written by name and does not move the phase away from "idle".
        snapshot.microphoneHealthReason = MobileMicrophoneCaptureHealthReason::firstFrame;
        const Json payload = copilotDiagnosticsPayload(
            snapshot, {.isRecording = true, .microphonePermissionGranted = !c.mode, .nativeCaptureMode = c.mode}, kNow);
        SCOPED_TRACE(c.captureMode);
        EXPECT_EQ(payload["desktop_capture_mode"], c.captureMode);
        EXPECT_EQ(payload["desktop_expected_sources"], c.sources);
        EXPECT_EQ(payload["recorder_state"], c.recorder);
        EXPECT_EQ(payload["ws_state"], c.mode ? "open" : "closed");
        EXPECT_EQ(payload["microphone_permission"], c.mode ? "not_granted" : "granted");
        EXPECT_EQ(payload["is_recording"], true);
        EXPECT_EQ(payload["microphone_health_reason"], "firstFrame");
        EXPECT_EQ(payload["microphone_health_phase"], "idle");
    }
}

} // namespace
} // namespace vantoro
