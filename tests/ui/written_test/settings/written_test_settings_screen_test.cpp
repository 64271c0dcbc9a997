/*
 * Drives the written test settings screen in an offscreen window against a real relay on loopback.
 * The tests cover loading and retrying, pairing by paste or scanner, changing computers, failed
 * and lost connections, and the choice of question mode and language. Input goes in as taps and
 * typed text; the outcome is read from the items shown, the view model, the recorded notifications
 * and the pages pushed on the fake navigator. Pairing runs asynchronously, so a test waits for the
 * view model to reach the state before it looks at the screen.
 */
#include "ui/written_test/written_test_relay_error_message.h"
#include "ui/written_test/settings/written_test_settings_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace vantoro::test {
namespace {

class WrittenTestSettingsScreenTest : public WrittenTestSettingsFixture {
protected:
    // A missing item counts as disabled, so expecting false here does not prove that the button
    // exists.
    [[nodiscard]] bool enabled(const QString& objectName) const
    {
        const QQuickItem* found = item(objectName);
        return found != nullptr && found->isEnabled();
    }

    // Empty when the status line is hidden, which keeps the text of a hidden item from passing for
    // a shown one.
    [[nodiscard]] QString statusText() const
    {
        return shown(u"writtenTestPairingStatus"_qs) ? textOf(u"writtenTestPairingStatusText"_qs) : QString();
    }

    [[nodiscard]] QString topLocation() const
    {
        return navigator.stack().empty() ? QString() : navigator.stack().back()->location;
    }
};

TEST_F(WrittenTestSettingsScreenTest, AFailedLoadShowsTheErrorBlockUntilARetryLoads)
{
    // Set before the view model is built, because its load runs while makeViewModel() waits.
    phone.preferences.failReads(true);
    makeViewModel();
    show();
    EXPECT_TRUE(shown(u"writtenTestSettingsError"_qs));
    EXPECT_EQ(textOf(u"errorIndicatorMessage"_qs), u"Failed to load"_qs);
    EXPECT_FALSE(shown(u"writtenTestSettingsCards"_qs));
    EXPECT_TRUE(shown(u"written_test_start_button"_qs));
    // The start button stays in place when loading fails but cannot be used.
    EXPECT_FALSE(enabled(u"written_test_start_button"_qs));

    phone.preferences.failReads(false);
    tap(u"errorIndicatorRetry"_qs);
    // The retry runs the same load command again, now with readable preferences.
    ASSERT_TRUE(eventually([&] { return !viewModel->load()->running(); }));
    settle();
    EXPECT_FALSE(shown(u"writtenTestSettingsError"_qs));
    EXPECT_TRUE(shown(u"writtenTestSettingsCards"_qs));
    EXPECT_TRUE(shown(u"writtenTestPairingCard"_qs));
}

TEST_F(WrittenTestSettingsScreenTest, AnUnreadableStoredInstructionIsSkippedAndTheScreenStaysUsable)
{
    ASSERT_TRUE(
        phone.preferences
            .setValue(kInstructionsKey, QStringList{u"[]"_qs, u"{\"name\":\"Steps\",\"description\":\"Explain\"}"_qs})
            .ok());
    makeViewModel();
    show();
    EXPECT_TRUE(shown(u"writtenTestSettingsCards"_qs));
    EXPECT_EQ(textOf(u"writtenTestCurrentInstructionName"_qs), u"Current instruction: Steps"_qs);
    EXPECT_EQ(textOf(u"writtenTestCurrentInstructionDescription"_qs), u"Explain"_qs);
    EXPECT_TRUE(enabled(u"written_test_scan_pairing_button"_qs));
}

TEST_F(WrittenTestSettingsScreenTest, TheStartOpensTheSessionOnceWhileConnected)
{
    show();
    EXPECT_FALSE(enabled(u"written_test_start_button"_qs));
    EXPECT_FALSE(shown(u"writtenTestPairingStatus"_qs));

    pairByPasting();
    EXPECT_EQ(statusText(), u"Connected · 127.0.0.1:"_qs + QString::number(desktop.endpoint.port));
    EXPECT_EQ(textOf(u"written_test_scan_pairing_button"_qs), u"Change computer"_qs);
    EXPECT_FALSE(shown(u"written_test_retry_pairing_button"_qs));
    ASSERT_TRUE(enabled(u"written_test_start_button"_qs));

    // The first tap pushes the session and disables the button, so the second one does nothing and
    // the stack holds one page.
    tap(u"written_test_start_button"_qs);
    tap(u"written_test_start_button"_qs);
    ASSERT_EQ(navigator.stack().size(), 1U);
    EXPECT_EQ(topLocation(), u"/copilot/written-test/session"_qs);
    // The session page gets the very same view model, and with it the live connection, not a copy.
    EXPECT_EQ(navigator.stack().back()->extra.value<WrittenTestCopilotViewModel*>(), viewModel.get());
    EXPECT_FALSE(enabled(u"written_test_start_button"_qs));

    // Leaving the session makes the start available again, as the phone is still connected.
    navigator.pop({});
    settle();
    EXPECT_TRUE(enabled(u"written_test_start_button"_qs));
}

TEST_F(WrittenTestSettingsScreenTest, ChangingComputersAsksFirstAndOnlyAYesDisconnects)
{
    show();
    pairByPasting();
    // Cancel, the close button and a tap outside all keep the connection.
    for (const QString& keep : {u"confirmDialogCancel"_qs, u"adaptiveAppDialogClose"_qs, QString()}) {
        SCOPED_TRACE(keep.toStdString());
        tap(u"written_test_scan_pairing_button"_qs);
        ASSERT_TRUE(shown(u"confirmDialog"_qs));
        EXPECT_EQ(
            textOf(u"confirmDialogMessage"_qs),
            u"Changing computers will disconnect the current connection. You will need to scan again or paste a pairing address."_qs);
        if (keep.isEmpty()) {
            // Clicks the window itself near its top left corner, away from the centred dialog.
            QTest::mouseClick(&window->window(), Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            tap(keep);
        }
        settle();
        EXPECT_FALSE(shown(u"confirmDialog"_qs));
        EXPECT_TRUE(viewModel->isConnected());
        // No scanner page was pushed, so the scan did not go ahead without a yes.
        EXPECT_TRUE(navigator.stack().empty());
    }

    // The paste button asks the same question as the scan button while connected. After the yes it
    // disconnects first and then opens the address dialog.
    tap(u"written_test_paste_pairing_button"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return shown(u"pairing-address-dialog"_qs);
    }));
    EXPECT_FALSE(viewModel->isConnected());
    EXPECT_FALSE(shown(u"writtenTestPairingStatus"_qs));
    tap(u"written-test-pairing-address-cancel"_qs);
    // A paste dialog closed without an address changes nothing.
    EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::idle);
    EXPECT_FALSE(enabled(u"written_test_start_button"_qs));
    EXPECT_TRUE(notifications.shown.isEmpty()) << notifications.shown.join(u'\n').toStdString();
}

TEST_F(WrittenTestSettingsScreenTest, TheScannerIsPushedAndItsAddressConnects)
{
    show();
    const QString address = desktop.start();
    tap(u"written_test_scan_pairing_button"_qs);
    ASSERT_EQ(topLocation(), u"/copilot/written-test/scanner"_qs);
    // Popping the page with a value plays the scanner's part: the value is the address it read.
    navigator.pop(address);
    ASSERT_TRUE(eventually([&] {
        settle();
        return viewModel->isConnected();
    }));
    EXPECT_EQ(statusText(), u"Connected · 127.0.0.1:"_qs + QString::number(desktop.endpoint.port));

    // A scanner left without a result changes nothing: the confirmation, then nothing.
    tap(u"written_test_scan_pairing_button"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return topLocation() == u"/copilot/written-test/scanner";
    }));
    navigator.pop({});
    settle();
    // Idle rather than connected, because the yes had already dropped the connection before the
    // scanner opened.
    EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::idle);
}

TEST_F(WrittenTestSettingsScreenTest, AnAddressTheViewModelRefusesGivesTheToastAndTheNetworkAdvice)
{
    show();
    tap(u"written_test_scan_pairing_button"_qs);
    // The address is for an interview and carries no token, so it is refused before any connection
    // is tried. The toast names the problem, while the status line gives the general message used
    // when there is no specific code.
    navigator.pop(u"wss://127.0.0.1:1/?v=1&purpose=interview"_qs);
    settle();
    EXPECT_EQ(notifications.shown,
              QStringList{u"error: Paste the complete wss:// pairing address shown on the computer."_qs});
    EXPECT_EQ(statusText(), writtenTestRelayErrorMessage(std::nullopt));
    EXPECT_FALSE(shown(u"written_test_retry_pairing_button"_qs));
}

// What a failed connection leaves: the banner, the status line and the retry only when the
// view model kept the address.
TEST_F(WrittenTestSettingsScreenTest, AFailedConnectionShowsTheBannerAndRetryOnlyForAKeptAddress)
{
    struct Case {
        const char* name;
        std::function<QString(WrittenTestDesktop&)> address;
        QString code;
        bool retryShown;
    };
    const std::vector<Case> cases{
        {"wrong token",
         [](WrittenTestDesktop& relay) {
             QString address = relay.start();
             // The text "token=" has six characters, so this is the index of the token's first
             // one. Swapping it for A, or for B if it is A already, always changes the token and
             // keeps its length.
             const int token = address.indexOf(u"token="_qs) + 6;
             address[token] = address[token] == u'A' ? u'B' : u'A';
             return address;
         },
         u"authentication_failed"_qs, false},
        {"nothing listening",
         [](WrittenTestDesktop& relay) {
             // The relay is started to get a well-formed address and then stopped, so nobody
             // listens on that port any more.
             const QString address = relay.start();
             runTask(relay.service->stop());
             return address;
         },
         u"connection_failed"_qs, true},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        makeViewModel();
        show();
        // The recorder is shared by both rounds; without clearing it, the wait below would end at
        // once on the banner of the previous round.
        notifications.banners.clear();
        const QString address = failure.address(desktop);
        tap(u"written_test_paste_pairing_button"_qs);
        typeInto(u"written-test-pairing-address-field"_qs, address);
        tap(u"written-test-pairing-address-submit"_qs);
        ASSERT_TRUE(eventually([&] {
            settle();
            return !notifications.banners.isEmpty();
        }));
        EXPECT_EQ(viewModel->pairingErrorCode(), failure.code);
        EXPECT_EQ(notifications.banners.last().title, u"Network Error"_qs);
        EXPECT_EQ(notifications.banners.last().message, writtenTestRelayErrorMessage(failure.code));
        EXPECT_EQ(statusText(), writtenTestRelayErrorMessage(failure.code));
        // A refused token drops the address, so there is nothing to retry. An unreachable desktop
        // leaves the address usable, and the retry is offered.
        EXPECT_EQ(shown(u"written_test_retry_pairing_button"_qs), failure.retryShown);
        EXPECT_FALSE(enabled(u"written_test_start_button"_qs));
        // The same order as in TearDown(). The screen has to be gone before the next round
        // replaces the view model it refers to.
        window.reset();
        presenter.reset();
        screen.reset();
    }
}

TEST_F(WrittenTestSettingsScreenTest, ALostConnectionDisablesTheStartAndOffersNoRetry)
{
    show();
    pairByPasting();
    // The desktop ends the connection, not the phone.
    runTask(desktop.service->stop());
    ASSERT_TRUE(eventually([&] {
        settle();
        return !viewModel->isConnected();
    }));
    EXPECT_EQ(statusText(), writtenTestRelayErrorMessage(u"connection_lost"_qs));
    EXPECT_FALSE(enabled(u"written_test_start_button"_qs));
    EXPECT_FALSE(shown(u"written_test_retry_pairing_button"_qs));
    // Without a connection the button goes back from changing the computer to scanning for one.
    EXPECT_EQ(textOf(u"written_test_scan_pairing_button"_qs), u"Scan to connect"_qs);
}

TEST_F(WrittenTestSettingsScreenTest, TheModeSwapsTheInstructionForTheStoredLanguage)
{
    show();
    EXPECT_TRUE(shown(u"writtenTestInstructionCard"_qs));
    EXPECT_FALSE(shown(u"writtenTestLanguageCard"_qs));
    EXPECT_TRUE(shown(u"writtenTestNoInstruction"_qs));

    QSignalSpy changes(viewModel.get(), &WrittenTestCopilotViewModel::changed);
    // Tapping the mode already in use must not report a change.
    tap(u"writtenTestModeGeneral"_qs); // already chosen
    EXPECT_EQ(changes.count(), 0);
    tap(u"writtenTestModeAlgorithm"_qs);
    EXPECT_EQ(viewModel->mode(), WrittenTestRequestQuestionType::algorithm);
    EXPECT_FALSE(shown(u"writtenTestInstructionCard"_qs));
    EXPECT_TRUE(shown(u"writtenTestAlgorithmNote"_qs));
    EXPECT_TRUE(shown(u"writtenTestLanguageCard"_qs));
    // The first language is chosen by default; the tap below moves the mark to index 4, which is
    // golang.
    EXPECT_TRUE(item(u"writtenTestLanguage0"_qs)->property("chosen").toBool());

    tap(u"writtenTestLanguage4"_qs);
    EXPECT_EQ(viewModel->algoProgrammingLang(), WrittenTestAlgoProgrammingLang::golang);
    EXPECT_TRUE(item(u"writtenTestLanguage4"_qs)->property("chosen").toBool());
    EXPECT_FALSE(item(u"writtenTestLanguage0"_qs)->property("chosen").toBool());
    // The choice shows at once but is stored asynchronously. The value is checked for a failed
    // read and for absence before its text is compared.
    ASSERT_TRUE(eventually([&] {
        const auto stored = phone.preferences.value(u"INTERVIEW_ALGO_PROGRAMMING_LANG"_qs);
        return stored.ok() && stored.value()
            && std::get<QString>(*stored.value()) == u"WrittenTestAlgoProgrammingLang.golang";
    }));
}

} // namespace
} // namespace vantoro::test
