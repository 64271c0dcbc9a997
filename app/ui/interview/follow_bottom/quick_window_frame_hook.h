#pragma once

#include "ui/interview/follow_bottom/frame_hook.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace vantoro {

// Frames of the window that shows an item; a request waits until the item is in a window.
class QuickWindowFrameHook final : public QObject, public FrameHook {
    Q_OBJECT

public:
    explicit QuickWindowFrameHook(QObject* parent = nullptr);

    void setItem(QQuickItem* item);
    void afterNextFrame(std::function<void()> callback) override;

private:
    void requestFrame();
    void frameSwapped();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QList<std::function<void()>> m_waiting;
};

} // namespace vantoro
