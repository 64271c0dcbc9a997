#pragma once

#include "platform/audio/desktop_audio_capture_source.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// The capture service's event maps, and the codes and texts the host reports with.
namespace vantoro::host::desktop_audio {

// Codes and their Chinese messages; a server failure adds only the server's own reason.
inline constexpr auto kNoSourcesCode = u"desktop_audio_no_sources";
inline constexpr auto kNoOutputCode = u"system_audio_no_display";
inline constexpr auto kNoOutputMessage = u"未找到可用的系统声音输出，无法采集电脑系统声音。";
inline constexpr auto kNoMicrophoneCode = u"microphone_device_missing";
inline constexpr auto kNoMicrophoneMessage = u"未检测到麦克风设备，请连接麦克风后重试。";
inline constexpr auto kServerUnavailableCode = u"sound_server_unavailable";
inline constexpr auto kServerUnavailableMessage = u"无法连接系统声音服务：";
inline constexpr auto kSystemStartFailedCode = u"system_audio_start_failed";
inline constexpr auto kSystemStartFailedMessage = u"电脑系统声音采集启动失败：";
inline constexpr auto kMicrophoneFormatUnavailableCode = u"microphone_format_unavailable";
inline constexpr auto kMicrophoneFormatUnavailableMessage = u"无法读取麦克风输入格式。";
inline constexpr auto kMicrophoneStartFailedCode = u"microphone_start_failed";
inline constexpr auto kMicrophoneStartFailedMessage = u"麦克风采集启动失败：";
inline constexpr auto kMicrophoneReconnectFailedCode = u"microphone_reconnect_failed";
inline constexpr auto kMicrophoneReconnectFailedMessage = u"麦克风设备变化后重新连接失败：";
inline constexpr auto kStreamStoppedCode = u"desktop_audio_stream_stopped";
inline constexpr auto kStreamStoppedMessage = u"声音采集已停止：";
inline constexpr auto kNoOutputLeftReason = u"没有可用的声音输出设备。";
inline constexpr auto kMicrophoneRestartingMessage = u"麦克风设备变化，正在重新连接。";
inline constexpr auto kMicrophoneReconnectedMessage = u"麦克风已重新连接。";

// One of the constants above, or of the channel's, as a text.
[[nodiscard]] inline QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

// A failure with its snake_case code and the user-facing message.
struct CaptureError {
    QString code;
    QString message;

    friend bool operator==(const CaptureError&, const CaptureError&) = default;
};

[[nodiscard]] QVariantMap frameEvent(DesktopAudioCaptureSource source, qint64 sequence, qint64 timestampMs,
                                     const QByteArray& bytes);
[[nodiscard]] QVariantMap levelEvent(DesktopAudioCaptureSource source, double rms, double peak, qint64 timestampMs);
// "recording", "restarting" or "stopped"; only the microphone's own status events name a source.
[[nodiscard]] QVariantMap statusEvent(const char16_t* state, const QString& message = {},
                                      std::optional<DesktopAudioCaptureSource> source = std::nullopt);
[[nodiscard]] QVariantMap errorEvent(const CaptureError& error,
                                     std::optional<DesktopAudioCaptureSource> source = std::nullopt);

} // namespace vantoro::host::desktop_audio
