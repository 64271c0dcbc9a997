#pragma once

#include "overlay/overlay_panel.h"
#include "platform/channels/local_messenger_pair.h"

#include <QPoint>
#include <QQuickView>

#include <optional>

namespace vantoro {
class MathService;
} // namespace vantoro

namespace vantoro::host {

// The panel as a window of its own running the card's instance in a second QML engine.
class QuickOverlayPanel final : public QQuickView, public OverlayPanel {
    Q_OBJECT

public:
    // The math service, when given, must outlive the panel.
    QuickOverlayPanel(QSize size, MathService* math);
    ~QuickOverlayPanel() override;

    [[nodiscard]] bool isShown() const override;
    void showWithoutActivating() override;
    void hide() override;
    void setInteractive(bool interactive) override;
    [[nodiscard]] QRect frame() const override;
    void setFrame(const QRect& frame) override;
    [[nodiscard]] QRect availableScreenArea() const override;
    void startDragging() override;
    [[nodiscard]] BinaryMessenger& contentMessenger() override;

protected:
    bool event(QEvent* event) override;

private:
    void markStickyBeforeMapping();

    LocalMessengerPair m_channels;
    // Where the pointer held the panel while it follows the pointer by hand.
    std::optional<QPoint> m_dragOffset;
};

} // namespace vantoro::host
