#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace vantoro {

// The desktop relay's TLS certificate and its private key.
struct PcRelayIdentity {
    QSslCertificate certificate;
    QSslKey privateKey;

    // What a phone pins: Base64url SHA-256 of the certificate, without padding (43 characters).
    [[nodiscard]] QString pin() const;
};

[[nodiscard]] QString pcRelayCertificatePin(const QSslCertificate& certificate);

} // namespace vantoro
