#pragma once

#include "platform/pc_relay/pc_relay_purpose.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The relay screen's texts that differ between an interview and a written test.
struct PcRelayScreenTexts {
    Q_GADGET
    QML_VALUE_TYPE(pcRelayScreenTexts)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString compactSubtitle MEMBER compactSubtitle CONSTANT)
    Q_PROPERTY(QString expandedSubtitle MEMBER expandedSubtitle CONSTANT)
    Q_PROPERTY(QString serviceText MEMBER serviceText CONSTANT)
    Q_PROPERTY(QString connectedText MEMBER connectedText CONSTANT)
    Q_PROPERTY(QString scanLine MEMBER scanLine CONSTANT)
    Q_PROPERTY(QString qrLabel MEMBER qrLabel CONSTANT)
    Q_PROPERTY(QString pairedTitle MEMBER pairedTitle CONSTANT)
    Q_PROPERTY(QString pairedText MEMBER pairedText CONSTANT)
    Q_PROPERTY(QStringList steps MEMBER steps CONSTANT)
    Q_PROPERTY(QVariantList guides MEMBER guides CONSTANT)
    Q_PROPERTY(QVariantList capabilities MEMBER capabilities CONSTANT)

public:
    QString title;
    QString compactSubtitle;
    QString expandedSubtitle;
    // Under the service heading: what a started service lets the phone do.
    QString serviceText;
    // Beside the status badge once a phone is connected.
    QString connectedText;
    QString scanLine;
    // The QR code's accessible name.
    QString qrLabel;
    QString pairedTitle;
    QString pairedText;
    QStringList steps;
    // Maps of "icon", "title" and "text".
    QVariantList guides;
    QVariantList capabilities;

    [[nodiscard]] static PcRelayScreenTexts of(PcRelayPurpose purpose);
};

} // namespace vantoro
