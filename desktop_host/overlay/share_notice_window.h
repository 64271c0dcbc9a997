#pragma once

#include "overlay/overlay_panel.h"

#include <QRasterWindow>

#include <functional>

namespace vantoro::host {

// The notice that the card shows in screen shares, beside the panel. Its button can be clicked
// but the window never takes the focus from the program the user types in.
class ShareNoticeWindow final : public QRasterWindow, public ShareNotice {
    Q_OBJECT

public:
    static constexpr QSize kSize{360, 176};

    explicit ShareNoticeWindow(std::function<void()> acknowledged);
    ~ShareNoticeWindow() override;

    void showBeside(const QRect& panelFrame) override;
    void hide() override;
    [[nodiscard]] bool isShown() const override;

    [[nodiscard]] static QString title();
    [[nodiscard]] static QString message();
    [[nodiscard]] static QString buttonText();
    // The button's area inside the window.
    [[nodiscard]] static QRect buttonArea();
    // What the window shows, drawn on any device of its size.
    void paintOn(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_acknowledged;
};

} // namespace vantoro::host
