#pragma once

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "support/scripted_capture_host.h"
#include "support/scripted_screenshot_host.h"
#include "support/virtual_clock.h"
#include "ui/pc_relay/pc_relay_view_model.h"
#include "utils/fake_navigation.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {

// The relay screen's view model as the relay route makes it, over the scripted host services
// and a relay server on 127.0.0.1 that the phone's real client pairs with.
struct PcRelayFixture {
    explicit PcRelayFixture(PcRelayPurpose purpose, PcRelayServerSetup setup = loopback())
    {
        // The clock is replaced whatever the caller passes, while an identity of the caller's own
        // is kept. The default one captures `this`, so the fixture must stay where it was built.
        setup.clock = &clock;
        if (!setup.identity)
            setup.identity = [this] { return store.identity(); };
        // One capture client serves both the audio source and the view model, so the two see the
        // same capture.
        auto captureClient = std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), clock);
        service = std::make_shared<DesktopPcRelayService>(
            std::make_shared<MacDesktopAudioSource>(captureClient),
            std::make_shared<ChannelDesktopScreenshotClient>(pair.appSide()),
            std::make_unique<PcRelayServer>(std::move(setup)), clock);
        viewModel = std::make_unique<PcRelayViewModel>(
            service, captureClient, purpose,
            PcRelayViewModel::Services{.clock = clock, .notifications = notifications, .navigator = navigator});
    }

    ~PcRelayFixture()
    {
        viewModel.reset();
        // The view model's dispose runs on; the service goes once it has stopped.
        const std::weak_ptr<DesktopPcRelayService> gone = service;
        // Only the weak pointer is left now, which lets the wait below see the service go without
        // keeping it alive. The wait matters because the clock, store and messenger pair are
        // destroyed right after this body, and a service still running would use them too late. It
        // is given five seconds.
        service.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.expired(); }, 5000));
    }

    [[nodiscard]] static PcRelayServerSetup loopback()
    {
        // The server's rules must allow loopback, just as `pairPhone` allows it on the phone's
        // end.
        return {.interfaces = {}, .hostRules = {.loopbackAllowed = true}, .preferredPort = 0};
    }

    void start() { runTask(viewModel->start()); }

    // The phone's client paired with `address`; fails the test when it cannot.
    [[nodiscard]] std::shared_ptr<WebSocketPcRelayClient> pairPhone(const QString& address)
    {
        // The endpoint is used without a check, so the view model must have one before this is
        // called.
        const PcRelayWirePurpose purpose = viewModel->endpoint()->purpose;
        auto phone = runTask(WebSocketPcRelayClient::connectPairingAddress(address, purpose, clock,
                                                                           {.loopbackAllowed = true}));
        EXPECT_TRUE(phone.ok()) << (phone.error() ? phone.failure()->toString().toStdString() : std::string());
        // Null after a failed pairing. The EXPECT above does not end the test, so callers check
        // the pointer before using it.
        return phone.ok() ? phone.value() : nullptr;
    }

    // The service and the view model are declared last because they use the members above, which
    // must exist before them and outlive them.
    VirtualClock clock;
    QTemporaryDir folder;
    PcRelayCertificateStore store{folder.filePath(u"relay"_qs)};
    LocalMessengerPair pair;
    ScriptedCaptureHost capture{pair.hostSide()};
    ScriptedScreenshotHost shots{pair.hostSide()};
    RecordingNotifications notifications;
    FakePageNavigator navigator;
    std::shared_ptr<DesktopPcRelayService> service;
    std::unique_ptr<PcRelayViewModel> viewModel;
};

} // namespace vantoro::test
