#include "ui/written_test/written_test_relay_error_message.h"

#include "application/phone_relay/relay_refusal.h"
#include "utils/general_exception.h"

#include <QCoreApplication>

#include <array>

namespace vantoro {

namespace {

struct RelayErrorText {
    const char16_t* code;
    const char* textId;
};

constexpr std::array kRelayErrorTexts{
    RelayErrorText{u"screen_capture_permission_denied", "written_test_relay_error_screen_permission"},
    RelayErrorText{u"desktop_screenshot_empty", "written_test_relay_error_screenshot_empty"},
    RelayErrorText{u"desktop_screenshot_no_display", "written_test_relay_error_no_display"},
    RelayErrorText{u"desktop_screenshot_display_missing", "written_test_relay_error_no_display"},
    RelayErrorText{u"desktop_screenshot_capture_failed", "written_test_relay_error_capture_failed"},
    RelayErrorText{u"desktop_screenshot_encode_failed", "written_test_relay_error_capture_failed"},
    RelayErrorText{u"desktop_screenshot_timeout", "written_test_relay_error_screenshot_timeout"},
    RelayErrorText{u"desktop_screenshot_busy", "written_test_relay_error_busy"},
    RelayErrorText{u"busy", "written_test_relay_error_busy"},
    RelayErrorText{u"pc_relay_client_disconnected", "written_test_relay_error_disconnected"},
    RelayErrorText{u"pairing_expired", "written_test_relay_error_pairing_expired"},
    RelayErrorText{u"authentication_failed", "written_test_relay_error_authentication_failed"},
    RelayErrorText{u"client_already_connected", "written_test_relay_error_already_connected"},
};

} // namespace

QString writtenTestRelayErrorMessage(const std::optional<QString>& code)
{
    if (code) {
        for (const RelayErrorText& entry : kRelayErrorTexts) {
            if (*code == QStringView(entry.code))
                return qtTrId(entry.textId);
        }
    }
    return qtTrId("written_test_relay_error_fallback");
}

QString writtenTestConnectFailureMessage(const Failure& failure)
{
    if (const PcRelayClientException* refused = relayRefusal(failure))
        return writtenTestRelayErrorMessage(refused->code());
    // The view model's own failure: the pairing address is gone, so only a new pairing helps.
    if (dynamic_cast<const GeneralException*>(failure.get()))
        //% "Pair with the computer again on the settings page: scan its code or paste its pairing address."
        return qtTrId("written_test_session_pair_again");
    return writtenTestRelayErrorMessage(std::nullopt);
}

QString writtenTestDisconnectFailureMessage()
{
    //% "Disconnected from the computer, but the connection did not close cleanly. If reconnecting fails, restart the desktop relay."
    return qtTrId("written_test_session_disconnect_unclean");
}

} // namespace vantoro
