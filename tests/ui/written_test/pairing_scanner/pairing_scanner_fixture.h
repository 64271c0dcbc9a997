/*
 * Puts the scanner's page model on a fake navigator with a scripted permission gateway, camera and
 * dialog presenter, so that tests drive it without a device or a system prompt. A test scripts
 * these parts, calls open(), lets queued work run with settle(), and then reads the model's phase
 * or the outcome of the push. The reader below decides which text counts as an address, for the
 * page as well as for dialog models that tests build themselves.
 */
#pragma once

#include "support/pending.h"
#include "support/printers.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/written_test/pairing_scanner/pairing_address_dialog_model.h"
#include "ui/written_test/pairing_scanner/scripted_camera.h"
#include "ui/written_test/pairing_scanner/written_test_pairing_scanner_model.h"
#include "ui/scoped_language.h"
#include "utils/fake_navigation.h"
#include "utils/general_exception.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vantoro::test {

inline const QString writtenTestAddress = u"wss://192.168.1.20:41000/?v=2&purpose=written_test&token=T&pin=P"_qs;
inline const QString interviewAddress = u"wss://192.168.1.20:41000/?v=1&purpose=interview&token=T&pin=P"_qs;

// Stands in for the strict reader: the address of the purpose, with spaces around it, reads
// as itself; every other text is refused.
inline Result<QString> scriptedPairingReader(const QString& text, PcRelayPurpose purpose)
{
    QString trimmed = text;
    // Only the space character is stripped, so an address followed by a newline is still refused.
    while (trimmed.startsWith(u' '))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    // The two addresses differ in version and purpose, so each is refused when read for the other
    // purpose.
    const QString expected = purpose == PcRelayPurpose::writtenTest ? writtenTestAddress : interviewAddress;
    if (trimmed == expected)
        return Ok{trimmed};
    return Error{makeFailure<GeneralException>(u"not a pairing address"_qs)};
}

// A scanner page pushed on a navigator, with its scripted camera, gateway and dialogs.
class PairingScannerFixture : public testing::Test {
protected:
    void open(PcRelayPurpose purpose = PcRelayPurpose::writtenTest)
    {
        auto model = std::make_unique<WrittenTestPairingScannerModel>(purpose,
                                                                      WrittenTestPairingScannerModel::Services{
                                                                          .reader = &scriptedPairingReader,
                                                                          .gateway = gateway,
                                                                          .controller = controller,
                                                                          .navigator = navigator,
                                                                          .dialogs = dialogs,
                                                                      });
        // Taken before the move below, which leaves the local pointer empty.
        scanner = model.get();
        // Replaces the outcome of an earlier push, so a test may open one page after another.
        closed.emplace(navigator.push(
            PageRoute{.name = u"WrittenTestPairingScannerScreen"_qs, .page = {}, .viewModel = std::move(model)}));
        settle();
    }

    // A page still open goes, so its push completes, and what the camera holds ends.
    void TearDown() override
    {
        while (navigator.canPop())
            navigator.pop({});
        gateway->answerAll();
        // finishStart() dereferences the held start, so it may run only while there is one.
        if (controller->startHeld())
            controller->finishStart();
    }

    // Runs what waits for the end of the frame.
    static void settle()
    {
        // Work run in one pass can queue more, so a single pass may not reach the end of a chain.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // Needs open() first, as there is no push to ask before it.
    [[nodiscard]] bool isClosed() const { return closed->done(); }
    [[nodiscard]] QVariant result() const { return closed->value(); }

    PairingAddressDialogModel& pasteDialog() const
    {
        return *qobject_cast<PairingAddressDialogModel*>(dialogs.viewModel());
    }

    ScopedLanguage language{u"en"_qs};
    std::shared_ptr<ScriptedPermissionGateway> gateway = std::make_shared<ScriptedPermissionGateway>();
    std::shared_ptr<ScriptedScannerController> controller = std::make_shared<ScriptedScannerController>();
    ScriptedDialogPresenter dialogs;
    FakePageNavigator navigator;
    // Not owned: ownership went with the route in open(), so this is of use only while the page
    // lives.
    WrittenTestPairingScannerModel* scanner = nullptr;
    std::optional<Pending<QVariant>> closed;
};

} // namespace vantoro::test
