/*
 * Works out what a source row and its level meter show from the arguments alone, with no stored
 * state. `row` reduces its flags to one status through `status`, then takes the texts and colours
 * for it from `lookOf`. `meter` is independent of both and turns a level into positions across the
 * row.
 */
#include "ui/interview/audio_preflight_rows.h"

#include <algorithm>

namespace vantoro {

namespace {

// These texts exist in Chinese only and show whatever the language.
struct StatusLook {
    const char16_t* systemHint;
    const char16_t* microphoneHint;
    const char16_t* chip;
    QRgb text;
    QRgb background;
    QRgb border; // 0: none
};

StatusLook lookOf(AudioPreflightStatus status)
{
    switch (status) {
    case AudioPreflightStatus::idle:
        return {u"到这里后手动开启检测。", u"到这里后手动开启检测。", u"未检测", 0xFF736C64, 0xFFFBF9F6, 0xFFECE7E1};
    case AudioPreflightStatus::waitingForSound:
        return {u"播放电脑声音以完成检测。", u"对麦克风说一句话以完成检测。", u"等待声音", 0xFFB0512E, 0xFFFAEFEB, 0};
    case AudioPreflightStatus::detected:
        return {
            u"已在本轮检测中收到电脑声音。", u"已在本轮检测中收到麦克风声音。", u"已检测到", 0xFF0A6E3A, 0xFFE4F3EA, 0};
    case AudioPreflightStatus::needsPermission:
        return {u"需要系统权限后才能检测。", u"需要系统权限后才能检测。", u"未授权", 0xFFB91C1C, 0xFFFEECEC, 0};
    case AudioPreflightStatus::deviceMissing:
        return {u"未检测到设备，请连接后重新检测。",
                u"未检测到设备，请连接后重新检测。",
                u"无设备",
                0xFFB91C1C,
                0xFFFEECEC,
                0};
    }
    // Leaving out a default case lets compilers warn when a new status has no look.
    Q_UNREACHABLE();
}

} // namespace

AudioPreflightRules::AudioPreflightRules(QObject* parent)
    : QObject(parent)
{
}

AudioPreflightStatus AudioPreflightRules::status(bool permissionsChecked, bool permissionGranted, bool devicePresent,
                                                 bool isListening, bool soundDetected)
{
    // Until the permissions have been checked, the other flags are not looked at.
    if (!permissionsChecked)
        return AudioPreflightStatus::idle;
    // With permission, detected sound wins even when listening has stopped, and the device flag
    // plays no part.
    if (permissionGranted) {
        if (soundDetected)
            return AudioPreflightStatus::detected;
        return isListening ? AudioPreflightStatus::waitingForSound : AudioPreflightStatus::idle;
    }
    // Without permission, a missing device is reported ahead of the missing permission.
    return devicePresent ? AudioPreflightStatus::needsPermission : AudioPreflightStatus::deviceMissing;
}

AudioPreflightRow AudioPreflightRules::row(bool systemRow, bool permissionsChecked, bool permissionGranted,
                                           bool devicePresent, bool isListening, bool soundDetected)
{
    // The computer's sound has no device that could be missing.
    const AudioPreflightStatus current
        = status(permissionsChecked, permissionGranted, systemRow || devicePresent, isListening, soundDetected);
    const StatusLook look = lookOf(current);
    // `fromRgba` keeps the alpha byte, so a border of 0 comes out fully transparent.
    return AudioPreflightRow{
        .status = current,
        .hint = QString::fromUtf16(systemRow ? look.systemHint : look.microphoneHint),
        .chipText = QString::fromUtf16(look.chip),
        .chipTextColor = QColor::fromRgba(look.text),
        .chipBackground = QColor::fromRgba(look.background),
        .chipBorder = QColor::fromRgba(look.border),
    };
}

AudioMeterGeometry AudioPreflightRules::meter(double level, bool active, double width)
{
    const double value = active ? std::clamp(level, 0.0, 1.0) : 0.0;
    // A row narrower than the marker counts as 2 wide, which keeps the upper bound of the marker's
    // clamp from going below 0.
    const double span = std::max(width, kMarkerWidth);
    // The marker is centred on the end of the fill: level 0.5 across 100 gives a fill of 50 and a
    // marker from 49 to 51. At level 1 it stops at 98 to stay inside the row.
    return AudioMeterGeometry{
        .value = value,
        .fillWidth = value * span,
        .markerX = std::clamp(value * span - 1, 0.0, span - kMarkerWidth),
    };
}

} // namespace vantoro
