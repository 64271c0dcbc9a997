#pragma once

#include "os/global_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>

#include <array>
#include <memory>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace vantoro::host {

// Keys grabbed on the X server's root window. Each combination is also grabbed with Caps Lock
// and Num Lock, so those never stop a key from working.
class X11GlobalHotkeys final : public GlobalHotkeys, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The platform's own connection: only where `x11Connection()` gives one.
    explicit X11GlobalHotkeys(QObject* parent = nullptr);
    ~X11GlobalHotkeys() override;

    [[nodiscard]] bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(quint32 id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        QList<quint8> keycodes;
        quint16 modifiers;
    };
    struct KeySymbolsDeleter {
        void operator()(_XCBKeySymbols* symbols) const;
    };

    [[nodiscard]] quint16 numLockMask() const;
    // The lock keys' states that must not matter.
    [[nodiscard]] std::array<quint16, 4> lockVariants() const;
    void ungrab(const Grab& grab);

    xcb_connection_t* m_connection;
    quint32 m_root;
    std::unique_ptr<_XCBKeySymbols, KeySymbolsDeleter> m_symbols;
    quint16 m_numLock;
    QHash<quint32, Grab> m_grabs;
};

// The desktop's global keys: X11's where the program runs on X11, else keys that are always
// refused (said once in the log).
[[nodiscard]] std::unique_ptr<GlobalHotkeys> makeGlobalHotkeys();

} // namespace vantoro::host
