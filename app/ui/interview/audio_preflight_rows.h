#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

inline namespace audio_preflight_enums {
Q_NAMESPACE
QML_ELEMENT

// Where one source of the audio check stands.
enum class AudioPreflightStatus { idle, waitingForSound, detected, needsPermission, deviceMissing };
Q_ENUM_NS(AudioPreflightStatus)
} // namespace audio_preflight_enums

// What one source row of the audio panel shows: its status chip and the hint under its meter.
struct AudioPreflightRow {
    Q_GADGET
    Q_PROPERTY(vantoro::AudioPreflightStatus status MEMBER status CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(QString chipText MEMBER chipText CONSTANT)
    Q_PROPERTY(QColor chipTextColor MEMBER chipTextColor CONSTANT)
    Q_PROPERTY(QColor chipBackground MEMBER chipBackground CONSTANT)
    // Transparent where the chip has no border.
    Q_PROPERTY(QColor chipBorder MEMBER chipBorder CONSTANT)

public:
    AudioPreflightStatus status = AudioPreflightStatus::idle;
    QString hint;
    QString chipText;
    QColor chipTextColor;
    QColor chipBackground;
    QColor chipBorder;
};

// Where the level meter's fill ends and its marker stands across a row `width` wide.
struct AudioMeterGeometry {
    Q_GADGET
    Q_PROPERTY(double value MEMBER value CONSTANT)
    Q_PROPERTY(double fillWidth MEMBER fillWidth CONSTANT)
    Q_PROPERTY(double markerX MEMBER markerX CONSTANT)

public:
    double value = 0;
    double fillWidth = 0;
    double markerX = 0;
};

// What the source rows of the audio panel hold, for its bindings.
class AudioPreflightRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double kMarkerWidth = 2;

    explicit AudioPreflightRules(QObject* parent = nullptr);

    [[nodiscard]] static AudioPreflightStatus status(bool permissionsChecked, bool permissionGranted,
                                                     bool devicePresent, bool isListening, bool soundDetected);
    Q_INVOKABLE static vantoro::AudioPreflightRow row(bool systemRow, bool permissionsChecked, bool permissionGranted,
                                                      bool devicePresent, bool isListening, bool soundDetected);
    // An inactive meter (permission missing) stays empty whatever the level.
    Q_INVOKABLE static vantoro::AudioMeterGeometry meter(double level, bool active, double width);
};

} // namespace vantoro
