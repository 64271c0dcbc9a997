/*
 * Encrypts and decrypts one audio packet at a time through a single helper that drives OpenSSL in
 * either direction. Each call sets up its own context from the key and vector, so no state passes
 * between packets.
 */
#include "platform/pc_relay/pc_relay_audio_cipher.h"

#include "utils/format_error.h"

#include <openssl/evp.h>

#include <memory>

namespace vantoro {

namespace {

constexpr int kBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Runs one whole AES-128-CBC pass; none when OpenSSL refuses the input.
std::optional<QByteArray> runCipher(const QByteArray& input, const QByteArray& key, const QByteArray& iv,
                                    bool encrypt)
{
    // OpenSSL gets the key and vector as bare pointers and reads 16 bytes from each, so both must
    // have that length.
    Q_ASSERT(key.size() == kBlockBytes && iv.size() == kBlockBytes);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context
        || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv), encrypt ? 1 : 0)
            != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 also
    // become 32.
    QByteArray output(input.size() + kBlockBytes, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    // The final call writes the last block right after what the update wrote; when decrypting,
    // this is where bad padding is refused.
    if (EVP_CipherUpdate(context.get(), bytesOf(output), &written, bytesOf(input), static_cast<int>(input.size()))
            != 1
        || EVP_CipherFinal_ex(context.get(), bytesOf(output) + written, &finalWritten) != 1)
        return std::nullopt;
    output.truncate(written + finalWritten);
    return output;
}

} // namespace

QByteArray encryptPcRelayAudio(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    std::optional<QByteArray> cipher = runCipher(plain, key, iv, true);
    Q_ASSERT(cipher);
    return std::move(cipher).value_or(QByteArray());
}

Result<QByteArray> decryptPcRelayAudio(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv)
{
    // Even an empty packet encrypts to one 16-byte block, so empty input is never valid cipher
    // text.
    if (cipher.isEmpty() || cipher.size() % kBlockBytes != 0)
        return formatError(u"Relayed audio is not a whole number of cipher blocks"_qs);
    std::optional<QByteArray> plain = runCipher(cipher, key, iv, false);
    if (!plain)
        return formatError(u"Relayed audio could not be decrypted"_qs);
    return Ok{std::move(*plain)};
}

} // namespace vantoro
