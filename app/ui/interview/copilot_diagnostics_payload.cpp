/*
 * Flattens a session snapshot and the copilot's own context into one flat JSON object. Absent
 * values never drop a key: they become -1 for times and empty text for strings, so the payload
 * keeps the same shape whatever the session has done. Times are measured against the single `now`
 * the caller passes, which makes the ages within one payload comparable.
 */
#include "ui/interview/copilot_diagnostics_payload.h"

#include <QStringList>

namespace vantoro {

namespace {

qint64 diagnosticAgeMs(const std::optional<QDateTime>& at, const QDateTime& now)
{
    // An event at 10:00:00.000 with `now` at 10:00:01.250 gives 1250. The result is negative when
    // `at` lies after `now`.
    return at ? at->msecsTo(now) : -1;
}

std::string diagnosticText(const QString& value)
{
    // toStdString() encodes as UTF-8, the encoding JSON text uses.
    return value.toStdString();
}

QString recorderState(const InterviewSessionDiagnosticsSnapshot& snapshot)
{
    // A closed recorder reports "closed" whatever the capturing flag says; that flag only
    // separates the two open states.
    if (!snapshot.recorderOpen)
        return u"closed"_qs;
    return snapshot.recorderCapturing ? u"recording"_qs : u"ready"_qs;
}

QString expectedSources(const std::optional<InterviewCaptureMode>& mode)
{
    // No native capture mode means no expected sources, reported as empty text. Otherwise the
    // names are joined by commas without spaces, in the order nativeAudioCaptureSources gives
    // them.
    if (!mode)
        return {};
    QStringList names;
    for (DesktopAudioCaptureSource source : nativeAudioCaptureSources(*mode))
        names << name(source);
    return names.join(u',');
}

} // namespace

Json copilotDiagnosticsPayload(const InterviewSessionDiagnosticsSnapshot& snapshot,
                               const CopilotDiagnosticsContext& context, const QDateTime& now)
{
    Json payload = Json::object();
    payload["client_session_id"] = diagnosticText(snapshot.clientSessionId.value_or(QString()));
    payload["audio_chunk_count"] = snapshot.audioChunkCount;
    payload["audio_chunk_bytes_total"] = snapshot.audioChunkBytesTotal;
    payload["ws_send_count"] = snapshot.wsSendCount;
    payload["ws_send_bytes_total"] = snapshot.wsSendBytesTotal;
    payload["last_chunk_age_ms"] = diagnosticAgeMs(snapshot.lastAudioChunkAt, now);
    payload["last_ws_send_age_ms"] = diagnosticAgeMs(snapshot.lastWsSendAt, now);
    payload["is_recording"] = context.isRecording;
    payload["timer_active"] = snapshot.timerActive;
    payload["subscription_active"] = snapshot.subscriptionActive;
    payload["ws_state"] = snapshot.serverConnected ? "open" : "closed";
    payload["desktop_capture_mode"] = context.nativeCaptureMode ? diagnosticText(name(*context.nativeCaptureMode)) : "";
    payload["desktop_expected_sources"] = diagnosticText(expectedSources(context.nativeCaptureMode));
    payload["recorder_state"] = diagnosticText(recorderState(snapshot));
    // The flag alone decides, so a refused permission and one not yet checked look the same here.
    payload["microphone_permission"] = context.microphonePermissionGranted ? "granted" : "not_granted";
    payload["microphone_health_phase"] = diagnosticText(name(snapshot.microphoneHealthPhase));
    payload["microphone_rebuild_attempt_count"] = snapshot.microphoneRebuildAttemptCount;
    payload["last_microphone_packet_age_ms"] = diagnosticAgeMs(snapshot.lastMicrophonePacketAt, now);
    payload["microphone_dropped_audio_bytes_total"] = snapshot.microphoneDroppedAudioBytesTotal;
    payload["microphone_health_reason"]
        = snapshot.microphoneHealthReason ? diagnosticText(name(*snapshot.microphoneHealthReason)) : "";
    payload["microphone_health_error"] = diagnosticText(snapshot.microphoneHealthError.value_or(QString()));
    payload["last_microphone_health_event_age_ms"] = diagnosticAgeMs(snapshot.lastMicrophoneHealthEventAt, now);
    payload["retiring_cleanup_count"] = snapshot.retiringCleanupCount;
    return payload;
}

} // namespace vantoro
