/*
 * Loads the scanner's screen and the paste dialog into windows over the scripted camera, checks
 * what is visible and enabled, and renders each state. Screen tests call open() before show(),
 * because the screen is bound to the model that open() creates. A click or key goes through the
 * QML into the model and on to the scripted controller, and settle() then lets the page's push
 * finish. The rendering test runs once for each shot and brings the model into the shot's scene
 * before it loads the window.
 */
#include "ui/written_test/pairing_scanner/pairing_scanner_fixture.h"
#include "ui/qml_window.h"
#include "ui/shots.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace vantoro {
namespace {

using Phase = WrittenTestPairingScannerModel::Phase;
using test::Shot;

const QUrl scannerScreen(u"qrc:/qt/qml/Vantoro/ui/written_test/pairing_scanner/WrittenTestPairingScannerScreen.qml"_qs);
// The dialog over a page, as the dialog presenter shows it.
const QString addressDialogPage = uR"(
Rectangle {
    id: page
    required property PairingAddressDialogModel model
    color: Theme.pageBackground
    PairingAddressDialog { objectName: "dialog"; viewModel: page.model }
}
)"_qs;

// The scanner's screen in a window, on the scripted camera; with VANTORO_UI_SHOTS set, each
// state's picture is kept there.
class PairingScannerScreenTest : public test::PairingScannerFixture {
protected:
    test::QmlWindow& show(QSize size = {390, 844})
    {
        window.emplace(size);
        window->load(scannerScreen, {{u"viewModel"_qs, QVariant::fromValue(scanner)}});
        window->settle();
        return *window;
    }

    [[nodiscard]] bool visible(const QString& objectName) const
    {
        // A missing item counts as hidden, so false covers both an item that was not created and
        // one that is not shown.
        const QQuickItem* item = window->find(objectName);
        return item != nullptr && item->isVisible();
    }

    // The window goes before the page it shows.
    void TearDown() override
    {
        // The screen is bound to the model, which the base class lets go when it pops the page.
        window.reset();
        PairingScannerFixture::TearDown();
    }

    std::optional<test::QmlWindow> window;
};

TEST_F(PairingScannerScreenTest, TheScannerViewOffersTheTorchOnlyWhileScanning)
{
    // Set before open(), because the scripted start looks at the flag when it is called. The start
    // then stays suspended, and the torch button is there but disabled.
    controller->holdStarts = true;
    open();
    show();
    EXPECT_TRUE(visible(u"written-test-pairing-camera-preview"_qs));
    // The screen has handed its video output to the controller exactly once.
    EXPECT_EQ(controller->previews, 1);
    EXPECT_FALSE(window->find(u"written-test-pairing-scanner-torch"_qs)->isEnabled());
    controller->finishStart();
    // The resumed start has to reach the model first; the window is settled after that to take up
    // the change.
    settle();
    window->settle();
    EXPECT_TRUE(window->find(u"written-test-pairing-scanner-torch"_qs)->isEnabled());
    EXPECT_FALSE(visible(u"written-test-pairing-invalid-qr"_qs));
    // A well-formed code of the other purpose: the written-test reader refuses it, which raises
    // the banner.
    controller->show({test::interviewAddress});
    window->settle();
    EXPECT_TRUE(visible(u"written-test-pairing-invalid-qr"_qs));

    EXPECT_TRUE(window->warnings().isEmpty()) << window->warnings().join(u'\n').toStdString();

    // The page goes with its model here, before the window that shows it.
    window->click(window->find(u"written-test-pairing-scanner-close"_qs));
    settle();
    EXPECT_FALSE(controller->running);
    EXPECT_TRUE(isClosed());
}

TEST_F(PairingScannerScreenTest, TheBackKeysStopTheCameraAndCloseWithoutAResult)
{
    // Both keys must act alike, and each round gets a page and a window of its own.
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        open();
        show();
        // Key events go to the item with active focus, so the screen has to hold it before the key
        // is sent.
        window->root()->forceActiveFocus();
        QTest::keyClick(&window->window(), key);
        // Checked before settle(): the camera stops within the key event itself, while the closing
        // may wait for the end of the frame.
        EXPECT_FALSE(controller->running);
        settle();
        ASSERT_TRUE(isClosed());
        EXPECT_FALSE(result().isValid());
        window.reset();
    }
}

TEST_F(PairingScannerScreenTest, TheCameraStateViewOpensThePasteDialog)
{
    // The failure is copied as the start begins, so it has to be set before open(). The state view
    // then takes the place of the preview.
    controller->startFailure = WrittenTestScannerFailure::unavailable;
    open();
    show();
    EXPECT_FALSE(visible(u"written-test-pairing-camera-preview"_qs));
    EXPECT_TRUE(visible(u"written-test-pairing-camera-primary-action"_qs));
    window->click(window->find(u"written-test-pairing-camera-paste"_qs));
    settle();
    EXPECT_TRUE(dialogs.isOpen());
    EXPECT_EQ(dialogs.shown(), QStringList{u"PairingAddressDialog.qml"_qs});
}

TEST_F(PairingScannerScreenTest, TheDialogShowsItsErrorAndClosesWithTheAddress)
{
    // The dialog runs alone here, on a model of its own, without the scanner page or the dialog
    // presenter.
    PairingAddressDialogModel model(PcRelayPurpose::writtenTest, &test::scriptedPairingReader);
    test::QmlWindow dialogWindow({390, 844});
    ASSERT_NE(dialogWindow.load(addressDialogPage, {{u"model"_qs, QVariant::fromValue(&model)}}), nullptr);
    QMetaObject::invokeMethod(dialogWindow.find<QObject>(u"dialog"_qs), "open");
    dialogWindow.settle();
    auto* field = dialogWindow.find(u"written-test-pairing-address-field"_qs);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("echoMode").toInt(), 2);

    // Nothing has been typed, so the reader gets an empty text and refuses it.
    dialogWindow.click(dialogWindow.find(u"written-test-pairing-address-submit"_qs));
    EXPECT_TRUE(model.showError());
    field->setProperty("text", QString(u"  "_qs + test::writtenTestAddress));
    // Setting the property from code does not emit textEdited, which Qt Quick keeps for edits by
    // the user. The signal is raised by hand so that the error clears.
    QMetaObject::invokeMethod(field, "textEdited");
    EXPECT_FALSE(model.showError());
    // Created after the refused submit, so the one signal counted below belongs to the second
    // click, whose leading spaces the reader strips.
    QSignalSpy accepted(&model, &PairingAddressDialogModel::accepted);
    dialogWindow.click(dialogWindow.find(u"written-test-pairing-address-submit"_qs));
    EXPECT_EQ(accepted.size(), 1);
    EXPECT_TRUE(dialogWindow.warnings().isEmpty()) << dialogWindow.warnings().join(u'\n').toStdString();
}

// Does without the screen fixture's window, since each shot has its own size. The window is local
// to the test body and so is gone before TearDown pops the page.
class PairingScannerShotsTest : public test::PairingScannerFixture, public testing::WithParamInterface<Shot> { };

TEST_P(PairingScannerShotsTest, Renders)
{
    const Shot& shot = GetParam();
    // Takes over from the fixture's English before the model opens and the QML loads, so both
    // start in the shot's language.
    test::ScopedLanguage shown(shot.language);
    const QString scene = shot.scene;
    // A permission other than granted makes the model ask, and the gateway holds that request. The
    // preparing scene stays there, while denied and blocked are answered after open().
    if (scene == u"denied" || scene == u"blocked" || scene == u"preparing")
        gateway->permission = WrittenTestCameraPermission::denied;
    if (scene == u"unavailable")
        controller->startFailure = WrittenTestScannerFailure::unavailable;
    if (scene == u"starting")
        controller->holdStarts = true;
    open();
    if (scene == u"denied")
        gateway->answer(WrittenTestCameraPermission::denied);
    if (scene == u"blocked")
        gateway->answer(WrittenTestCameraPermission::permanentlyDenied);
    // Needs the running camera that the default script gives, as the banner belongs to the
    // scanning state.
    if (scene == u"invalid-code")
        controller->show({test::interviewAddress});
    settle();

    test::QmlWindow window(shot.size);
    if (scene == u"paste-dialog-error") {
        PairingAddressDialogModel model(PcRelayPurpose::writtenTest, &test::scriptedPairingReader);
        ASSERT_NE(window.load(addressDialogPage, {{u"model"_qs, QVariant::fromValue(&model)}}), nullptr);
        QMetaObject::invokeMethod(window.find<QObject>(u"dialog"_qs), "open");
        // This text lacks the port and the query, so it is refused and the error is on show when
        // the picture is taken.
        model.submit(u"wss://192.168.1.20"_qs);
        window.settle();
        test::keepPicture(window.grab(), u"pairing-"_qs + test::shotFileName(shot));
        EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
        return;
    }
    ASSERT_NE(window.load(scannerScreen, {{u"viewModel"_qs, QVariant::fromValue(scanner)}}), nullptr);
    window.settle();
    test::keepPicture(window.grab(), u"pairing-"_qs + test::shotFileName(shot));
    EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
}

std::vector<Shot> pairingShots()
{
    // The names must match those compared in Renders. One without a branch there, such as active,
    // shows the default script: permission granted and the camera running.
    return test::everyShotOf({u"preparing"_qs, u"denied"_qs, u"blocked"_qs, u"unavailable"_qs, u"starting"_qs, u"active"_qs, u"invalid-code"_qs, u"paste-dialog-error"_qs});
}

INSTANTIATE_TEST_SUITE_P(States, PairingScannerShotsTest, testing::ValuesIn(pairingShots()), test::shotName);

} // namespace
} // namespace vantoro
