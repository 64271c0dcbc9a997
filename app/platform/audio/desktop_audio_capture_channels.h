#pragma once

// The desktop host's audio capture service as both sides name it: channels, methods,
// argument and event keys, and the texts the host answers with.
namespace vantoro::desktop_audio_capture {

inline constexpr auto kMethodChannel = u"com.tervask.vantoro/desktop_audio_capture";
inline constexpr auto kEventChannel = u"com.tervask.vantoro/desktop_audio_capture/events";

// Methods. The permission methods answer a permission map; start and stop answer nothing.
inline constexpr auto kCheckPermissions = u"checkPermissions";
inline constexpr auto kRequestPermissions = u"requestPermissions"; // {"sources": [source names]}
inline constexpr auto kStart = u"start"; // {"sources": [source names]}
inline constexpr auto kStop = u"stop";

inline constexpr auto kSourcesArgument = u"sources";
inline constexpr auto kSystemSource = u"system";
inline constexpr auto kMicrophoneSource = u"microphone";

// The permission map; the host never sends the device key, which reads as present.
inline constexpr auto kScreenCaptureGranted = u"screen_capture_granted";
inline constexpr auto kMicrophoneGranted = u"microphone_granted";
inline constexpr auto kMicrophoneDevicePresent = u"microphone_device_present";

// The code of a failed start; its message is the user-facing reason.
inline constexpr auto kStartFailedCode = u"desktop_audio_start_failed";
inline constexpr auto kNoSourceSelectedMessage = u"未选择可采集的音频来源。";

// Events: one map each, told apart by "type".
inline constexpr auto kTypeKey = u"type";
inline constexpr auto kSourceKey = u"source";

// {"type", "source", "format", "sequence", "timestamp_ms" (since 1970), "bytes"}
inline constexpr auto kAudioFrameType = u"audio_frame";
inline constexpr auto kFormatKey = u"format";
inline constexpr auto kPcmS16le16kMonoFormat = u"pcm_s16le_16k_mono";
inline constexpr auto kSequenceKey = u"sequence";
inline constexpr auto kTimestampKey = u"timestamp_ms";
inline constexpr auto kBytesKey = u"bytes";

// {"type", "source", "rms", "peak" (both 0 to 1), "timestamp_ms"}
inline constexpr auto kLevelType = u"level";
inline constexpr auto kRmsKey = u"rms";
inline constexpr auto kPeakKey = u"peak";

// {"type", "state", "message", "source" (optional)}
inline constexpr auto kStatusType = u"status";
inline constexpr auto kStateKey = u"state";
inline constexpr auto kMessageKey = u"message";
inline constexpr auto kRecordingState = u"recording";
inline constexpr auto kRestartingState = u"restarting";
inline constexpr auto kStoppedState = u"stopped";

// {"type", "code", "message", "source" (optional)}
inline constexpr auto kErrorType = u"error";
inline constexpr auto kCodeKey = u"code";

} // namespace vantoro::desktop_audio_capture
