/*
 * Checks the sentences shown for relay failures in Chinese and English, using the translation
 * files built into the program. One test goes from error codes to text through
 * writtenTestRelayErrorMessage, the other from whole failures through
 * writtenTestConnectFailureMessage. Both need an InstalledTexts alive while a message is built,
 * because the translator it installs decides the language.
 */
#include "support/printers.h"
#include "platform/pc_relay/pc_relay_client_exception.h"
#include "ui/written_test/written_test_relay_error_message.h"
#include "utils/general_exception.h"
#include "utils/network_exception.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The texts of one language installed while it lives.
class InstalledTexts {
public:
    // A gtest ASSERT cannot be used in a constructor, so a file that fails to load is reported
    // with its language and the test goes on to its text comparisons.
    explicit InstalledTexts(const QString& language)
    {
        EXPECT_TRUE(m_translator.load(u":/i18n/vantoro_"_qs + language + u".qm"_qs)) << language.toStdString();
        QCoreApplication::installTranslator(&m_translator);
    }
    // This body runs before m_translator is destroyed, so the application lets go of the
    // translator while it is still whole.
    ~InstalledTexts() { QCoreApplication::removeTranslator(&m_translator); }
    // The application holds the address of m_translator, so the object must stay where it was
    // built.
    InstalledTexts(const InstalledTexts&) = delete;
    InstalledTexts& operator=(const InstalledTexts&) = delete;

private:
    QTranslator m_translator;
};

// Expected for an unknown, empty or absent code. The wording is compared in full, so a change to
// the translation needs the same change here.
const QString kFallbackZh
    = u"请确认手机和电脑在同一可信局域网、电脑端转发已启动，并在系统防火墙提示中允许Vantoro访问；访客网络或 VPN 隔离可能导致连接失败。"_qs;
const QString kFallbackEn
    = u"Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and "
      "Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection."_qs;

TEST(WrittenTestRelayErrorMessageTest, EachCodeHasItsTextInBothLanguagesAndEveryOtherTheFallback)
{
    // A code of std::nullopt means that no code was given. That is a different input from the
    // empty string added further down, though both expect the fallback.
    struct Case {
        std::optional<QString> code;
        QString zh;
        QString en;
    };
    // Texts that two codes share are held once, so both rows expect exactly the same sentence.
    const QString noDisplayZh = u"电脑端未检测到可截图的显示器，请连接或唤醒显示器后重试。"_qs;
    const QString noDisplayEn
        = u"The computer cannot find an active display to capture. Connect or wake a display, then try again."_qs;
    const QString captureZh = u"电脑端无法截取或处理截图，请重启电脑端转发后重试。"_qs;
    const QString captureEn
        = u"The computer could not capture or prepare the screenshot. Restart the desktop relay and try again."_qs;
    const QString busyZh = u"电脑端正在处理上一张截图，请稍等片刻后重试。"_qs;
    const QString busyEn = u"The computer is already capturing a screenshot. Wait a moment and try again."_qs;
    std::vector<Case> cases{
        {u"screen_capture_permission_denied"_qs,
         u"请在电脑系统设置中允许Vantoro录制屏幕，然后重启电脑端转发并重试。"_qs,
         u"Allow Screen Recording for Vantoro on the computer, then restart the desktop relay and try again."_qs},
        {u"desktop_screenshot_empty"_qs, u"电脑端未生成截图，请确认当前有可用显示器后重试。"_qs,
         u"The computer did not produce a screenshot. Make sure a display is available, then try again."_qs},
        {u"desktop_screenshot_no_display"_qs, noDisplayZh, noDisplayEn},
        {u"desktop_screenshot_display_missing"_qs, noDisplayZh, noDisplayEn},
        {u"desktop_screenshot_capture_failed"_qs, captureZh, captureEn},
        {u"desktop_screenshot_encode_failed"_qs, captureZh, captureEn},
        {u"desktop_screenshot_timeout"_qs, u"电脑端截图超时，请重试；若持续发生，请重启电脑端转发。"_qs,
         u"The computer timed out while capturing the screen. Try again; if it continues, restart the desktop "
         "relay."_qs},
        {u"desktop_screenshot_busy"_qs, busyZh, busyEn},
        {u"busy"_qs, busyZh, busyEn},
        {u"pc_relay_client_disconnected"_qs, u"与电脑的连接已中断，请重新连接后重试。"_qs,
         u"The connection to the computer was interrupted. Reconnect and try again."_qs},
        {u"pairing_expired"_qs, u"配对地址已过期，请从电脑端复制新的配对地址。"_qs,
         u"This pairing address has expired. Copy a new pairing address from the computer."_qs},
        {u"authentication_failed"_qs, u"配对验证失败，请从电脑端复制最新配对地址后重试。"_qs,
         u"Pairing verification failed. Copy the latest pairing address from the computer and try again."_qs},
        {u"client_already_connected"_qs, u"已有其他手机连接，请先在电脑端断开该设备后重试。"_qs,
         u"Another phone is already connected. Disconnect it on the computer, then try again."_qs},
        {std::nullopt, kFallbackZh, kFallbackEn},
    };
    // These codes have no text of their own. Some are near misses: "Busy" and "PAIRING_EXPIRED"
    // differ from known codes only in case, and "pairing-expired" only in its hyphen, so a lookup
    // that became more lenient would fail here.
    for (const QString& other :
         {u"authentication_timeout"_qs, u"invalid_message"_qs, u"invalid_request_id"_qs, u"unsupported_action"_qs,
          u"protocol_mismatch"_qs, u"secure_pairing_required"_qs, u"connection_failed"_qs, u"connection_lost"_qs,
          u"invalid_pairing_address"_qs, u"Busy"_qs, u"PAIRING_EXPIRED"_qs, u"pairing-expired"_qs, QString()})
        cases.push_back({other, kFallbackZh, kFallbackEn});

    // The second half of each pair is a pointer to a member, which lets one table serve both
    // languages: with &Case::en, c.*pick reads c.en.
    for (const auto& [language, pick] : {std::pair{u"zh"_qs, &Case::zh}, std::pair{u"en"_qs, &Case::en}}) {
        // Lives for one pass of the loop, so the Chinese translator is removed before the English
        // one is installed.
        const InstalledTexts texts(language);
        for (const Case& c : cases)
            EXPECT_EQ(writtenTestRelayErrorMessage(c.code), c.*pick)
                << language.toStdString() << ' ' << c.code.value_or(u"(none)"_qs).toStdString();
    }
}

TEST(WrittenTestRelayErrorMessageTest, AFailedConnectionSaysWhatToDoAndNeverShowsTheFailure)
{
    // Must come before the table, whose first row calls writtenTestRelayErrorMessage while it is
    // being initialised and so needs English installed already.
    const InstalledTexts texts(u"en"_qs);
    // The first row expects the same sentence that its code gives on its own. The other two hold
    // failures of other types, one with its own advice and one with the fallback.
    const struct {
        const char* name;
        Failure failure;
        QString shown;
    } cases[] = {
        {"the desktop refused the phone",
         makeFailure<PcRelayClientException>(u"pairing_expired"_qs, u"expired"_qs),
         writtenTestRelayErrorMessage(u"pairing_expired"_qs)},
        {"no pairing address is left",
         makeFailure<GeneralException>(u"Network connection URL is not set"_qs),
         u"Pair with the computer again on the settings page: scan its code or paste its pairing address."_qs},
        {"the network failed", makeFailure<NetworkException>(u"Connection refused"_qs, QUrl(u"ws://192.168.1.8:8765"_qs)), kFallbackEn},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(writtenTestConnectFailureMessage(row.failure), row.shown);
        // The text of a failure starts with its type name, as in "FormatException: ", so this word
        // would give away a raw failure leaking into the message.
        EXPECT_FALSE(writtenTestConnectFailureMessage(row.failure).contains(u"Exception"_qs));
    }
}

} // namespace
} // namespace vantoro
