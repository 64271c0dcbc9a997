#pragma once

#include "support/eventually.h"
#include "support/pending.h"
#include "support/recording_notifications.h"
#include "ui/written_test/written_test_fixture.h"
#include "ui/qml_window.h"
#include "ui/scoped_language.h"
#include "ui/written_test/settings/written_test_settings_screen_model.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

inline const QString kInstructionsKey = u"INTERVIEW_SIMPLE_WRITTEN_TEST_QUESTION_INSTRUCTIONS"_qs;

// The strict reader, letting the relay on loopback through.
inline Result<QString> loopbackPairingReader(const QString& text, PcRelayPurpose purpose)
{
    const auto expected
        = purpose == PcRelayPurpose::interview ? PcRelayWirePurpose::interview : PcRelayWirePurpose::writtenTest;
    const auto pairing = PcRelayPairingInfo::parseSecure(text, expected, {.loopbackAllowed = true});
    if (pairing.error())
        return Error{pairing.failure()};
    return Ok{pairing.value().pairingAddress()};
}

// The settings screen in an offscreen window over a phone's view model on the fake service,
// its dialogs shown for real over the window, its pages pushed on a navigator that shows
// nothing; a desktop relay on loopback to pair with.
class WrittenTestSettingsFixture : public testing::Test {
protected:
    // The view model; its load over unless `awaitLoad` is false.
    WrittenTestCopilotViewModel&
    makeViewModel(WrittenTestRequestQuestionType mode = WrittenTestRequestQuestionType::simple, bool awaitLoad = true)
    {
        viewModel = std::make_unique<WrittenTestCopilotViewModel>(phone.services(), mode);
        if (awaitLoad) {
            EXPECT_TRUE(eventually([&] { return !viewModel->load()->running(); }));
        }
        return *viewModel;
    }

    QmlWindow& show(QSize size = {390, 844})
    {
        if (!viewModel)
            makeViewModel();
        window.emplace(size);
        presenter.emplace(window->engine());
        screen = std::make_unique<WrittenTestSettingsScreenModel>(
            *viewModel,
            WrittenTestSettingsScreenServices{.navigator = navigator,
                                              .dialogs = *presenter,
                                              .notifications = notifications,
                                              .reader = &loopbackPairingReader});
        QQuickItem* page
            = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/settings/WrittenTestSettingsScreen.qml"_qs),
                           {{u"model"_qs, QVariant::fromValue(screen.get())}});
        EXPECT_NE(page, nullptr);
        if (page)
            presenter->setHost(*page);
        window->settle();
        EXPECT_EQ(window->warnings(), QStringList());
        return *window;
    }

    // Delegates of repeaters are found in the item tree only.
    [[nodiscard]] QQuickItem* item(const QString& objectName) const
    {
        if (QQuickItem* found = window->find(objectName))
            return found;
        return window->findAll(objectName).value(0);
    }

    // An item that is visible, or a dialog that is open.
    [[nodiscard]] bool shown(const QString& objectName) const
    {
        if (const QQuickItem* found = item(objectName))
            return found->isVisible();
        const QObject* dialog = window->find<QObject>(objectName);
        return dialog != nullptr && dialog->property("opened").toBool();
    }

    // The text of a button or text item.
    [[nodiscard]] QString textOf(const QString& objectName) const
    {
        const QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : QString();
    }

    void tap(const QString& objectName)
    {
        QQuickItem* found = item(objectName);
        ASSERT_NE(found, nullptr) << objectName.toStdString();
        // A kit button takes taps on its inner control.
        if (auto* control = found->findChild<QQuickItem*>(u"appButtonControl"_qs))
            found = control;
        window->click(found);
        settle();
    }

    // Until the dialogs and the tasks they wake have run.
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            window->settle();
        }
    }

    // Pairs through the paste dialog with the desktop's address.
    void pairByPasting()
    {
        const QString address = desktop.start();
        tap(u"written_test_paste_pairing_button"_qs);
        typeInto(u"written-test-pairing-address-field"_qs, address);
        tap(u"written-test-pairing-address-submit"_qs);
        ASSERT_TRUE(eventually([&] {
            settle();
            return viewModel->isConnected();
        }));
        settle();
    }

    void typeInto(const QString& objectName, const QString& text)
    {
        QQuickItem* field = item(objectName);
        ASSERT_NE(field, nullptr) << objectName.toStdString();
        field->setProperty("text", text);
        settle();
    }

    void TearDown() override
    {
        // Dialogs and the window go before the screen and the view model they show.
        window.reset();
        presenter.reset();
        screen.reset();
        while (navigator.canPop())
            navigator.pop({});
    }

    ScopedLanguage language{u"en"_qs};
    WrittenTestDesktop desktop;
    WrittenTestPhone phone;
    std::unique_ptr<WrittenTestCopilotViewModel> viewModel;
    FakePageNavigator navigator;
    RecordingNotifications notifications;
    std::optional<QmlWindow> window;
    std::optional<QmlDialogPresenter> presenter;
    std::unique_ptr<WrittenTestSettingsScreenModel> screen;
};

} // namespace vantoro::test
