/*
 * Derives the certificate pin: the digest covers the whole encoded certificate, so a certificate
 * reissued with the same key still gets a new pin.
 */
#include "platform/pc_relay/pc_relay_identity.h"

#include <QCryptographicHash>

namespace vantoro {

QString PcRelayIdentity::pin() const
{
    return pcRelayCertificatePin(certificate);
}

QString pcRelayCertificatePin(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace vantoro
