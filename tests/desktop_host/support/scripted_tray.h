#pragma once

#include "os/tray.h"

#include <QStringList>

namespace vantoro::test {

// A tray the test clicks; it can be missing, as on desktops without one.
class ScriptedTray final : public host::Tray {
    Q_OBJECT

public:
    explicit ScriptedTray(bool available)
        : m_available(available)
    {
    }

    [[nodiscard]] bool isAvailable() const override { return m_available; }
    void show() override { m_shown = true; }
    [[nodiscard]] bool isShown() const { return m_shown; }
    void showMessage(const QString& title, const QString& message) override { m_messages << title + u'\n' + message; }
    // Each message shown, as its title, a line break and its text.
    [[nodiscard]] const QStringList& messages() const { return m_messages; }

    void chooseShow() { Q_EMIT showWindowRequested(); }
    void chooseQuit() { Q_EMIT quitRequested(); }

private:
    bool m_available;
    bool m_shown = false;
    QStringList m_messages;
};

} // namespace vantoro::test
