#pragma once

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "support/scripted_screenshot_host.h"

#include <QTemporaryDir>

#include <memory>

namespace vantoro::sandbox {

// The desktop program's written-test relay on 127.0.0.1, over a scripted screenshot host, for
// the phone edition's pictures: a phone can pair with it and ask it for screenshots.
class LoopbackDesktopRelay {
public:
    explicit LoopbackDesktopRelay(Clock& clock);
    ~LoopbackDesktopRelay();
    LoopbackDesktopRelay(const LoopbackDesktopRelay&) = delete;
    LoopbackDesktopRelay& operator=(const LoopbackDesktopRelay&) = delete;
    LoopbackDesktopRelay(LoopbackDesktopRelay&&) = delete;
    LoopbackDesktopRelay& operator=(LoopbackDesktopRelay&&) = delete;

    // The pairing address the relay screen would show; empty when the relay did not start.
    [[nodiscard]] QString start();

private:
    QTemporaryDir m_folder;
    PcRelayCertificateStore m_store;
    LocalMessengerPair m_channels;
    test::ScriptedScreenshotHost m_shots;
    std::unique_ptr<DesktopPcRelayService> m_service;
};

} // namespace vantoro::sandbox
