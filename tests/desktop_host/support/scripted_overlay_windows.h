/*
 * Stands in for the overlay's panel and share notice without opening real windows. Calls from the
 * host change plain fields, which the test reads back through the accessors. The panel also
 * carries a messenger pair: the host talks on one end, and the test plays the card on the other.
 */
#pragma once

#include "overlay/overlay_panel.h"
#include "platform/channels/local_messenger_pair.h"

#include <functional>

namespace vantoro::test {

// A panel that only remembers what was done to it, on a screen the test chooses.
class ScriptedOverlayPanel final : public host::OverlayPanel {
public:
    ScriptedOverlayPanel(QSize size, QRect screen);

    [[nodiscard]] bool isShown() const override { return m_shown; }
    void showWithoutActivating() override { m_shown = true; }
    void hide() override { m_shown = false; }
    void setInteractive(bool interactive) override { m_interactive = interactive; }
    [[nodiscard]] QRect frame() const override { return m_frame; }
    void setFrame(const QRect& frame) override { m_frame = frame; }
    [[nodiscard]] QRect availableScreenArea() const override { return m_screen; }
    // Counts the request and leaves the frame alone; a test moves the panel with setFrame.
    void startDragging() override { ++m_drags; }
    [[nodiscard]] BinaryMessenger& contentMessenger() override { return m_channels.hostSide(); }

    // The card's end of the content channel.
    [[nodiscard]] BinaryMessenger& cardSide() { return m_channels.appSide(); }
    [[nodiscard]] bool interactive() const { return m_interactive; }
    [[nodiscard]] int drags() const { return m_drags; }

private:
    LocalMessengerPair m_channels;
    QRect m_frame;
    QRect m_screen;
    bool m_shown = false;
    bool m_interactive = false;
    int m_drags = 0;
};

class ScriptedShareNotice final : public host::ShareNotice {
public:
    explicit ScriptedShareNotice(std::function<void()> acknowledged)
        : m_acknowledged(std::move(acknowledged))
    {
    }

    void showBeside(const QRect& panelFrame) override
    {
        // The frame is kept after hide, so besideFrame gives the last place asked for, or a null
        // rectangle before the first.
        m_shown = true;
        m_besideFrame = panelFrame;
    }
    void hide() override { m_shown = false; }
    [[nodiscard]] bool isShown() const override { return m_shown; }

    // Runs the callback and nothing else: the notice stays shown until hide is called. The
    // callback must not be empty, as calling an empty std::function throws.
    void clickAcknowledge() { m_acknowledged(); }
    [[nodiscard]] QRect besideFrame() const { return m_besideFrame; }

private:
    std::function<void()> m_acknowledged;
    QRect m_besideFrame;
    bool m_shown = false;
};

} // namespace vantoro::test
