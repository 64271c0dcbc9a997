#pragma once

#include "platform/channels/method_channel.h"
#include "platform/overlay/desktop_overlay_client.h"

#include <memory>

namespace vantoro {

class BinaryMessenger;

// Speaks the host's main overlay channel. The channel's handler of incoming calls belongs to
// the channel name: setting a handler replaces another client's, clearing it clears it for
// all. The messenger must outlive the client.
class ChannelDesktopOverlayClient final : public DesktopOverlayClient {
public:
    explicit ChannelDesktopOverlayClient(BinaryMessenger& messenger);
    ~ChannelDesktopOverlayClient() override;

    [[nodiscard]] QCoro::Task<Result<void>> updateContent(OverlayContent content) override;
    [[nodiscard]] QCoro::Task<Result<void>> setHotkeyEnabled(bool enabled) override;
    void setCommandHandler(CommandHandler handler) override;

private:
    MethodChannel m_channel;
    // Shared with the installed call handler, so a call in flight never outlives what it calls.
    std::shared_ptr<CommandHandler> m_handler;
};

// The client the desktop build hands the running-session screen.
[[nodiscard]] std::unique_ptr<DesktopOverlayClient> makeDesktopOverlayClient(BinaryMessenger& messenger);

} // namespace vantoro
