#pragma once

#include <QtGlobal>

#include <array>

namespace vantoro::host {

// The card's global keys; the value is the key's id.
enum class HotKeyAction : quint32 { toggle = 1, prev, next, scrollUp, scrollDown, bigger, smaller };

struct HotKey {
    HotKeyAction action;
    const char* name;
    quint32 keysym; // X11 keysym: the layout decides which key gives it
};

// Ctrl+Alt+Super; Qt names Super the Meta modifier.
inline constexpr Qt::KeyboardModifiers kHotKeyModifiers{Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier};

inline constexpr HotKey kToggleKey{HotKeyAction::toggle, "toggle", 0x0020}; // space

// Held only in overlay mode, registered in this order.
inline constexpr std::array<HotKey, 6> kCommandKeys{{
    {HotKeyAction::prev, "prev", 0xff51}, // Left
    {HotKeyAction::next, "next", 0xff53}, // Right
    {HotKeyAction::scrollUp, "scrollUp", 0xff52}, // Up
    {HotKeyAction::scrollDown, "scrollDown", 0xff54}, // Down
    {HotKeyAction::bigger, "bigger", 0x003d}, // equal
    {HotKeyAction::smaller, "smaller", 0x002d}, // minus
}};

} // namespace vantoro::host
