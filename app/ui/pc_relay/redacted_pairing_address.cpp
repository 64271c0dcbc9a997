/*
 * Rebuilds an address from its parsed scheme, host and port alone, so user info, path, query and
 * fragment never reach the result.
 */
#include "ui/pc_relay/redacted_pairing_address.h"

#include <QUrl>

namespace vantoro {

QString redactedPairingAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return u"配对地址已隐藏"_qs;
    QString shown = url.scheme() + u"://"_qs + url.host();
    // port() gives -1 when the address names no port.
    if (url.port() != -1)
        shown += u':' + QString::number(url.port());
    return shown + u"/…"_qs;
}

} // namespace vantoro
