/*
 * Drives the scanner's model without its screen, and the paste dialog's model by itself at the
 * end. Tests script the permission and the camera before open(), act through the model or the
 * controller, and settle before they read the outcome. Checks made before settle() are there on
 * purpose: they separate what must happen at once, such as stopping the camera, from what may come
 * later, such as closing the page. A held prompt or start gives a test time to act in the middle
 * of it.
 */
#include "ui/written_test/pairing_scanner/pairing_scanner_fixture.h"

#include <QSignalSpy>

namespace vantoro {
namespace {

using Phase = WrittenTestPairingScannerModel::Phase;
using test::interviewAddress;
using test::writtenTestAddress;

class PairingScannerModelTest : public test::PairingScannerFixture { };

TEST_F(PairingScannerModelTest, AGrantedCameraStartsWithoutAPrompt)
{
    open();
    EXPECT_EQ(scanner->phase(), Phase::Active);
    EXPECT_EQ(gateway->requests, 0);
    EXPECT_EQ(controller->starts, 1);
    EXPECT_TRUE(controller->running);
    EXPECT_TRUE(scanner->torchEnabled());
}

TEST_F(PairingScannerModelTest, AnUndecidedPermissionPreparesDuringThePrompt)
{
    // A status of denied still leads to a request, which the gateway holds, so the model can be
    // watched while the prompt is open.
    gateway->permission = WrittenTestCameraPermission::denied;
    open();
    EXPECT_EQ(scanner->phase(), Phase::RequestingPermission);
    EXPECT_TRUE(scanner->preparing());
    EXPECT_FALSE(scanner->scannerViewShown());
    EXPECT_EQ(scanner->stateTitle(), u"Preparing scanner…"_qs);
    EXPECT_EQ(controller->starts, 0);

    gateway->answer(WrittenTestCameraPermission::granted);
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Active);
}

TEST_F(PairingScannerModelTest, RefusedPermissionsShowTheirStates)
{
    struct PermissionCase {
        WrittenTestCameraPermission answer;
        Phase phase;
        QString primaryAction;
    };
    const std::vector<PermissionCase> cases{
        {WrittenTestCameraPermission::denied, Phase::Denied, u"Try again"_qs},
        {WrittenTestCameraPermission::permanentlyDenied, Phase::Blocked, u"Open system settings"_qs},
        {WrittenTestCameraPermission::restricted, Phase::Blocked, u"Open system settings"_qs},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // answer() also overwrites the stored permission, so each round sets it back. Otherwise
        // the second refusal would start from the first one's outcome, and answer() needs a held
        // request to take from the queue.
        gateway->permission = WrittenTestCameraPermission::denied;
        open();
        gateway->answer(c.answer);
        settle();
        EXPECT_EQ(scanner->phase(), c.phase);
        EXPECT_EQ(scanner->primaryActionText(), c.primaryAction);
        EXPECT_EQ(scanner->stateTitle(), u"Allow camera access"_qs);
        // Closes this round's page before the next open() replaces the model and the pending
        // outcome.
        scanner->cancel();
        settle();
        EXPECT_TRUE(isClosed());
    }
    // Counted over all three rounds: no refusal may reach the camera.
    EXPECT_EQ(controller->starts, 0);
}

TEST_F(PairingScannerModelTest, AnotherPurposesCodeShowsTheBannerAndScanningGoesOn)
{
    open();
    controller->show({interviewAddress});
    EXPECT_TRUE(scanner->invalidCodeShown());
    EXPECT_EQ(scanner->phase(), Phase::Active);
    // A refused code must not interrupt the camera, so the user can go straight on to the right
    // one.
    EXPECT_EQ(controller->stops, 0);
    EXPECT_EQ(scanner->invalidCodeText(), u"This is not a valid Vantoro written-test pairing QR code"_qs);

    controller->show({writtenTestAddress});
    // The valid code ends scanning within the signal itself, before the page closes, so no further
    // frame is taken.
    EXPECT_EQ(scanner->phase(), Phase::Completing);
    EXPECT_FALSE(controller->running);
    settle();
    ASSERT_TRUE(isClosed());
    EXPECT_EQ(result(), QVariant(writtenTestAddress));
}

TEST_F(PairingScannerModelTest, TheInterviewPurposeTakesOnlyInterviewAddresses)
{
    // The mirror of the test above: the same two addresses, with their roles swapped by the
    // purpose.
    open(PcRelayPurpose::interview);
    controller->show({writtenTestAddress});
    EXPECT_TRUE(scanner->invalidCodeShown());
    controller->show({interviewAddress});
    settle();
    ASSERT_TRUE(isClosed());
    EXPECT_EQ(result(), QVariant(interviewAddress));
}

TEST_F(PairingScannerModelTest, OfTwoCodesInOneFrameTheFirstValidOneWins)
{
    open();
    // The valid address comes first in the list, so the other purpose's code after it must neither
    // raise the banner nor change the result.
    controller->show({writtenTestAddress, interviewAddress});
    EXPECT_FALSE(scanner->invalidCodeShown());
    settle();
    ASSERT_TRUE(isClosed());
    EXPECT_EQ(result(), QVariant(writtenTestAddress));
}

TEST_F(PairingScannerModelTest, LeavingTheForegroundCoversAndStopsTheCameraAndComingBackReadsThePermission)
{
    open();
    scanner->setApplicationState(Qt::ApplicationInactive);
    EXPECT_TRUE(scanner->privacyShield());
    EXPECT_FALSE(controller->running);
    // The scripted controller emits codes even when stopped, which stands for a frame that arrives
    // late. The model has to ignore it.
    controller->show({writtenTestAddress});
    EXPECT_FALSE(isClosed());

    // Kept so that the check below asks for exactly one more read, however many the opening took.
    const int reads = gateway->reads;
    scanner->setApplicationState(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(gateway->reads, reads + 1);
    EXPECT_EQ(scanner->phase(), Phase::Active);
    EXPECT_TRUE(controller->running);
    EXPECT_FALSE(scanner->privacyShield());

    scanner->setApplicationState(Qt::ApplicationSuspended);
    // Changed while the app is away, as a user can do in the system settings. Only a fresh read on
    // return can find it.
    gateway->permission = WrittenTestCameraPermission::permanentlyDenied;
    scanner->setApplicationState(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Blocked);
    EXPECT_FALSE(controller->running);
}

TEST_F(PairingScannerModelTest, BackStopsTheCameraBeforeClosingWithoutAResult)
{
    open();
    scanner->cancel();
    EXPECT_TRUE(scanner->privacyShield());
    EXPECT_FALSE(controller->running);
    // cancel() covers and stops at once, but the page is still there until the queued work has
    // run.
    EXPECT_FALSE(isClosed());
    settle();
    ASSERT_TRUE(isClosed());
    // An invalid variant is how the page's caller tells leaving from a scanned address.
    EXPECT_FALSE(result().isValid());
}

TEST_F(PairingScannerModelTest, ThePasteFallbackPausesTheCameraAndItsAddressCloses)
{
    open();
    scanner->showPasteFallback();
    settle();
    ASSERT_TRUE(dialogs.isOpen());
    EXPECT_FALSE(controller->running);
    // A code seen while the dialog is open must not complete the page underneath it.
    controller->show({writtenTestAddress});
    EXPECT_FALSE(scanner->phase() == Phase::Completing);

    // Closed without an address, the dialog hands the page back to scanning. That takes a second
    // start after the one at opening, hence the count of 2.
    dialogs.close();
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Active);
    EXPECT_TRUE(controller->running);
    EXPECT_EQ(controller->starts, 2);

    scanner->showPasteFallback();
    settle();
    // Closed with an address, the dialog completes the page with it, and the camera is not left
    // running.
    dialogs.close(writtenTestAddress);
    settle();
    ASSERT_TRUE(isClosed());
    EXPECT_EQ(result(), QVariant(writtenTestAddress));
    EXPECT_FALSE(controller->running);
}

TEST_F(PairingScannerModelTest, ThePasteFallbackFromUnavailableLeavesTheStateAsItWas)
{
    controller->startFailure = WrittenTestScannerFailure::unavailable;
    open();
    EXPECT_EQ(scanner->phase(), Phase::Unavailable);
    EXPECT_EQ(scanner->stateTitle(), u"Camera unavailable"_qs);
    scanner->showPasteFallback();
    settle();
    dialogs.close();
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Unavailable);
    // The camera was not running before the dialog, so dismissing it must not try another start.
    EXPECT_EQ(controller->starts, 1);
}

TEST_F(PairingScannerModelTest, ScannerFailuresWhileRunning)
{
    open();
    controller->fail(WrittenTestScannerFailure::unavailable);
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Unavailable);

    gateway->permission = WrittenTestCameraPermission::granted;
    // From the unavailable state the primary action tries the camera again, and this time nothing
    // fails.
    scanner->runPrimaryAction();
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Active);

    // Set before the failure is emitted, so that a permission read in answer to it finds the
    // restriction.
    gateway->permission = WrittenTestCameraPermission::restricted;
    controller->fail(WrittenTestScannerFailure::permissionDenied);
    settle();
    EXPECT_EQ(scanner->phase(), Phase::Blocked);
}

TEST_F(PairingScannerModelTest, TheTorchWorksOnlyWhileScanningAndResetsWhenTheCameraStops)
{
    controller->holdStarts = true;
    open();
    EXPECT_EQ(scanner->phase(), Phase::Starting);
    EXPECT_FALSE(scanner->torchEnabled());
    // The start is still held, so the switch must be dropped before it reaches the controller.
    scanner->toggleTorch();
    EXPECT_EQ(controller->torchSwitches, 0);

    controller->finishStart();
    settle();
    scanner->toggleTorch();
    EXPECT_TRUE(scanner->torchOn());
    EXPECT_EQ(scanner->torchTooltip(), u"Turn flashlight off"_qs);
    scanner->setApplicationState(Qt::ApplicationInactive);
    // Checked without settling: the torch state goes back to off as soon as the camera is stopped.
    EXPECT_FALSE(scanner->torchOn());
}

TEST_F(PairingScannerModelTest, AStartStillRunningWhenTheScreenGoesStopsTheCamera)
{
    controller->holdStarts = true;
    open();
    navigator.pop({});
    ASSERT_TRUE(isClosed());
    // The resumed start sets running to true although the page is gone, so the false below shows
    // that a stop came after it.
    controller->finishStart();
    settle();
    EXPECT_FALSE(controller->running);
}

TEST_F(PairingScannerModelTest, BackDuringAStartWaitsForItAndStopsAgain)
{
    controller->holdStarts = true;
    open();
    scanner->cancel();
    settle();
    // The held start keeps the page open even after settling. Once it finishes, running turns true
    // for a moment, and the camera has to be stopped a second time before the page closes.
    EXPECT_FALSE(isClosed());
    controller->finishStart();
    settle();
    ASSERT_TRUE(isClosed());
    EXPECT_FALSE(controller->running);
}

TEST(PairingAddressDialogModelTest, ShowsTheErrorUntilEditedAndHandsOnTheCanonicalAddress)
{
    PairingAddressDialogModel dialog(PcRelayPurpose::writtenTest, &test::scriptedPairingReader);
    QSignalSpy accepted(&dialog, &PairingAddressDialogModel::accepted);
    dialog.submit({});
    EXPECT_TRUE(dialog.showError());
    dialog.textEdited();
    EXPECT_FALSE(dialog.showError());
    // The scripted reader strips spaces but no newline, so this is refused and no signal goes out.
    dialog.submit(writtenTestAddress + u'\n');
    EXPECT_TRUE(dialog.showError());
    EXPECT_TRUE(accepted.isEmpty());
    dialog.submit(u"  "_qs + writtenTestAddress + u" "_qs);
    ASSERT_EQ(accepted.size(), 1);
    // The signal carries the reader's trimmed text, not what was typed.
    EXPECT_EQ(accepted.at(0).at(0), QVariant(writtenTestAddress));
}

} // namespace
} // namespace vantoro
