/*
 * Remembers the text it last copied, so that clearing can be limited to that text.
 */
#include "ui/pc_relay/pairing_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vantoro {

PairingClipboard::~PairingClipboard()
{
    withdraw();
}

void PairingClipboard::copy(const QString& address)
{
    QGuiApplication::clipboard()->setText(address);
    m_copied = address;
}

void PairingClipboard::withdraw()
{
    // Forgotten first, so a repeated call, such as the destructor's, does nothing.
    const QString copied = std::exchange(m_copied, {});
    if (copied.isEmpty())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->text() == copied)
        clipboard->clear();
}

} // namespace vantoro
