/*
 * Collects callbacks and runs them together after the item's window has swapped its next frame.
 * Callbacks wait as long as the item has no window, and a change of window moves the wait to the
 * new one.
 */
#include "ui/interview/follow_bottom/quick_window_frame_hook.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace vantoro {

QuickWindowFrameHook::QuickWindowFrameHook(QObject* parent)
    : QObject(parent)
{
}

void QuickWindowFrameHook::setItem(QQuickItem* item)
{
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &QuickWindowFrameHook::requestFrame);
    // Work that was queued before the item was set gets its frame now.
    requestFrame();
}

void QuickWindowFrameHook::afterNextFrame(std::function<void()> callback)
{
    m_waiting << std::move(callback);
    requestFrame();
}

void QuickWindowFrameHook::requestFrame()
{
    QQuickWindow* window = m_item ? m_item->window() : nullptr;
    if (m_window != window) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window;
    }
    if (!m_window || m_waiting.isEmpty())
        return;
    // Swapped on the render thread where there is one; the work runs here, on the UI thread.
    connect(m_window, &QQuickWindow::frameSwapped, this, &QuickWindowFrameHook::frameSwapped, Qt::UniqueConnection);
    // An idle window draws nothing by itself, so the frame has to be asked for.
    m_window->update();
}

void QuickWindowFrameHook::frameSwapped()
{
    if (m_window)
        disconnect(m_window, &QQuickWindow::frameSwapped, this, &QuickWindowFrameHook::frameSwapped);
    // The queue is emptied before the calls, so a callback that asks for another frame joins a new
    // queue and waits for the next swap.
    for (const auto& callback : std::exchange(m_waiting, {}))
        callback();
}

} // namespace vantoro
