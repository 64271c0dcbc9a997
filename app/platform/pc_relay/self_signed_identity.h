#pragma once

#include <QByteArray>

#include <optional>

namespace vantoro {

struct PemIdentity {
    QByteArray certificatePem;
    QByteArray privateKeyPem;
};

// A fresh ECDSA P-256 key and a certificate it signs for itself; none when OpenSSL fails.
[[nodiscard]] std::optional<PemIdentity> makeSelfSignedIdentity(const char* commonName);

// Whether both parse and the key is the certificate's.
[[nodiscard]] bool isWholeIdentity(const PemIdentity& identity);

} // namespace vantoro
