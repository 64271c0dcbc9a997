#pragma once

#include "platform/audio/display_wake_lock.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "ui/image_crop/page_image_crop_screen.h"
#include "ui/qml_window.h"
#include "ui/written_test/session/written_test_screen_model.h"
#include "ui/written_test/written_test_fixture.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <QQmlProperty>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vantoro::test {

// Keeps whether the display is held awake.
class FlagWakeLock final : public DisplayWakeLock {
public:
    explicit FlagWakeLock(std::optional<bool>& held)
        : m_held(held)
    {
    }
    void setEnabled(bool enabled) override { m_held = enabled; }

private:
    std::optional<bool>& m_held;
};

// The session screen in a window over a phone's real view model, the desktop's relay on
// loopback, the cropping screen on a navigator that keeps its pages, and recorded toasts.
class WrittenTestScreenFixture : public testing::Test {
protected:
    static constexpr QSize kPhone{390, 844};

    explicit WrittenTestScreenFixture(FakeWrittenTestRoutes routes = {})
        : phone(std::move(routes))
    {
        // The session route sits on the settings route's page.
        pushedSession.emplace(navigator.pushLocation(u"/copilot/written-test/session"_qs, {}));
    }

    ~WrittenTestScreenFixture() override
    {
        presenter.reset();
        window.reset();
        screen.reset();
        // Answers every page still pushed, so no push waits past the test.
        navigator.go(u"/"_qs, {});
    }

    WrittenTestScreenFixture(const WrittenTestScreenFixture&) = delete;
    WrittenTestScreenFixture& operator=(const WrittenTestScreenFixture&) = delete;

    void connect()
    {
        ASSERT_TRUE(viewModel->applyPairingAddress(desktop.start(), WrittenTestPairingSource::paste));
        const Result<void> connected = runTask(viewModel->connectToPc());
        ASSERT_TRUE(connected.ok()) << connected.toString().toStdString();
        settle();
    }

    void show(QSize size = kPhone)
    {
        window.emplace(size);
        presenter.emplace(window->engine());
        screen = std::make_unique<WrittenTestScreenModel>(
            *viewModel,
            WrittenTestScreenServices{
                .notifications = notifications,
                .navigator = navigator,
                .dialogs = *presenter,
                .cropper = ImageCropper(std::make_shared<PageImageCropScreen>(navigator)),
                .wakeLock = std::make_unique<FlagWakeLock>(wakeLockHeld),
            });
        QQuickItem* page = window->load(QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/session/WrittenTestScreen.qml"_qs),
                                        {{u"viewModel"_qs, QVariant::fromValue(screen.get())}});
        if (page)
            presenter->setHost(*page);
        settle();
    }

    void settle()
    {
        if (window)
            window->settle();
    }

    // The item named `name` when it is in the window and shown.
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return window->findShown(name); }

    // Whether the popup (dialog, sheet, menu) named `name` is open.
    [[nodiscard]] bool popupOpen(const QString& name) const
    {
        const QObject* popup = window->find<QObject>(name);
        return popup && popup->property("opened").toBool();
    }

    [[nodiscard]] QString text(const QString& name) const
    {
        QQuickItem* item = shown(name);
        return item ? QQmlProperty::read(item, u"text"_qs).toString() : QString();
    }

    void click(const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        window->click(item);
        settle();
    }

    // Asks the desktop for a screenshot with the button and waits until it was taken.
    void takeScreenshot()
    {
        click(u"written-test-screenshot"_qs);
        ASSERT_TRUE(eventually([&] { return !viewModel->requestScreenshot()->running(); }, std::chrono::seconds(5)));
        settle();
    }

    // The cropping screen the screen opened, if it is the top page.
    [[nodiscard]] bool croppingShown() const
    {
        return !navigator.stack().empty() && navigator.stack().back()->name == u"ImageCropScreen"_qs;
    }

    // The top bar titles and messages shown so far.
    [[nodiscard]] QStringList banners() const
    {
        QStringList shownBanners;
        for (const RecordingNotifications::Banner& banner : notifications.banners)
            shownBanners.append(banner.title + u" | "_qs + banner.message);
        return shownBanners;
    }

    WrittenTestDesktop desktop;
    WrittenTestPhone phone;
    std::unique_ptr<WrittenTestCopilotViewModel> viewModel = phone.viewModel();
    RecordingNotifications notifications;
    FakePageNavigator navigator;
    std::optional<QCoro::Task<QVariant>> pushedSession;
    std::optional<bool> wakeLockHeld;
    std::unique_ptr<WrittenTestScreenModel> screen;
    std::optional<QmlWindow> window;
    std::optional<QmlDialogPresenter> presenter;
};

} // namespace vantoro::test
