/*
 * Maps a pairing status to the icon, text and tone of a status strip, from its arguments alone and
 * with no state kept. Texts are looked up at each call, so a line made before a language change
 * keeps the old wording until it is built again. The error code matters only for a failure and the
 * endpoint only for a connection; callers can pass both whatever the status.
 */
#include "ui/written_test/settings/written_test_pairing_status_line.h"

#include "ui/written_test/written_test_relay_error_message.h"

namespace vantoro {

std::optional<WrittenTestPairingStatusLine> writtenTestPairingStatusLine(WrittenTestPairingStatus status,
                                                                         const std::optional<QString>& errorCode,
                                                                         const std::optional<QString>& endpoint)
{
    switch (status) {
    case WrittenTestPairingStatus::idle:
        return std::nullopt;
    case WrittenTestPairingStatus::ready:
        //% "Recognized. Returning…"
        return WrittenTestPairingStatusLine{u"qr_code"_qs, qtTrId("written_test_pairing_recognized"),
                                            AppBadgeTone::Neutral};
    case WrittenTestPairingStatus::connecting:
        return WrittenTestPairingStatusLine{u"sync"_qs, qtTrId("written_test_pairing_connecting"),
                                            AppBadgeTone::Accent};
    // Without an endpoint the value is empty and the translated prefix stands alone.
    case WrittenTestPairingStatus::connected:
        //% "Connected · "
        return WrittenTestPairingStatusLine{u"check_circle"_qs,
                                            qtTrId("written_test_pairing_connected") + endpoint.value_or(QString()),
                                            AppBadgeTone::Success};
    case WrittenTestPairingStatus::failed:
        return WrittenTestPairingStatusLine{u"error_outline"_qs, writtenTestRelayErrorMessage(errorCode),
                                            AppBadgeTone::Danger};
    }
    // The switch has no default, so a compiler can warn about a new status without a case.
    return std::nullopt;
}

} // namespace vantoro
