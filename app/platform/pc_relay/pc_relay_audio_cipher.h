#pragma once

#include "utils/result.h"

#include <QByteArray>

namespace vantoro {

// AES-128-CBC with PKCS7 padding, each packet on its own.
[[nodiscard]] QByteArray encryptPcRelayAudio(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
// A format `Error` when the bytes are not a whole padded ciphertext under that key.
[[nodiscard]] Result<QByteArray> decryptPcRelayAudio(const QByteArray& cipher, const QByteArray& key,
                                                     const QByteArray& iv);

} // namespace vantoro
