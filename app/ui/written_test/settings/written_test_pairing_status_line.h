#pragma once

#include "ui/core/ui/components/app_badge_tone.h"
#include "ui/written_test/written_test_pairing_status.h"

#include <QString>

#include <optional>

namespace vantoro {

// The pairing card's status strip: an icon and a text in a tone.
struct WrittenTestPairingStatusLine {
    QString icon;
    QString text;
    AppBadgeTone::Value tone = AppBadgeTone::Neutral;

    friend bool operator==(const WrittenTestPairingStatusLine&, const WrittenTestPairingStatusLine&) = default;
};

// The strip for a pairing status, in the current language; none while idle. A failure reads
// its relay code; a connection names the desktop's endpoint when one is known.
[[nodiscard]] std::optional<WrittenTestPairingStatusLine>
writtenTestPairingStatusLine(WrittenTestPairingStatus status, const std::optional<QString>& errorCode,
                             const std::optional<QString>& endpoint);

} // namespace vantoro
