#pragma once

#include <QRect>

namespace vantoro {
class BinaryMessenger;
} // namespace vantoro

namespace vantoro::host {

// The floating window that holds the answer card: above other windows on every desktop,
// never focused, clicks passing through unless it is made interactive.
class OverlayPanel {
public:
    virtual ~OverlayPanel() = default;
    OverlayPanel(const OverlayPanel&) = delete;
    OverlayPanel& operator=(const OverlayPanel&) = delete;

    [[nodiscard]] virtual bool isShown() const = 0;
    // Never activates the program.
    virtual void showWithoutActivating() = 0;
    virtual void hide() = 0;
    virtual void setInteractive(bool interactive) = 0;
    [[nodiscard]] virtual QRect frame() const = 0;
    virtual void setFrame(const QRect& frame) = 0;
    // The free area of the primary screen, y growing down.
    [[nodiscard]] virtual QRect availableScreenArea() const = 0;
    // Moves the panel with the pointer until the button is released.
    virtual void startDragging() = 0;
    // The card's instance's end of the content channel.
    [[nodiscard]] virtual BinaryMessenger& contentMessenger() = 0;

protected:
    OverlayPanel() = default;
};

// Tells the user, beside the panel, that the card shows in screen shares.
class ShareNotice {
public:
    virtual ~ShareNotice() = default;
    ShareNotice(const ShareNotice&) = delete;
    ShareNotice& operator=(const ShareNotice&) = delete;

    virtual void showBeside(const QRect& panelFrame) = 0;
    virtual void hide() = 0;
    [[nodiscard]] virtual bool isShown() const = 0;

protected:
    ShareNotice() = default;
};

} // namespace vantoro::host
