#include "platform/pc_relay/self_signed_identity.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <functional>
#include <memory>

namespace vantoro {

namespace {

template<typename T, void (*Free)(T*)>
using OpenSslPtr = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

constexpr long kValiditySeconds = 20L * 365 * 24 * 3600;
constexpr int kSerialBits = 127;

std::optional<QByteArray> pemOf(const std::function<int(BIO*)>& write)
{
    OpenSslPtr<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        return std::nullopt;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

bool setRandomSerial(X509* certificate)
{
    OpenSslPtr<BIGNUM, BN_free> serial(BN_new());
    return serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1
        && BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr;
}

} // namespace

std::optional<PemIdentity> makeSelfSignedIdentity(const char* commonName)
{
    OpenSslPtr<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    OpenSslPtr<X509, X509_free> certificate(X509_new());
    if (!key || !certificate || X509_set_version(certificate.get(), 2) != 1 || !setRandomSerial(certificate.get()))
        return std::nullopt;
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    if (X509_set_pubkey(certificate.get(), key.get()) != 1
        || X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName),
                                      -1, -1, 0)
            != 1
        || X509_set_issuer_name(certificate.get(), name) != 1
        || X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0)
        return std::nullopt;
    auto certificatePem = pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    auto privateKeyPem = pemOf([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    if (!certificatePem || !privateKeyPem)
        return std::nullopt;
    return PemIdentity{.certificatePem = std::move(*certificatePem), .privateKeyPem = std::move(*privateKeyPem)};
}

bool isWholeIdentity(const PemIdentity& identity)
{
    OpenSslPtr<BIO, BIO_free_all> certificateBio(
        BIO_new_mem_buf(identity.certificatePem.constData(), static_cast<int>(identity.certificatePem.size())));
    OpenSslPtr<BIO, BIO_free_all> keyBio(
        BIO_new_mem_buf(identity.privateKeyPem.constData(), static_cast<int>(identity.privateKeyPem.size())));
    if (!certificateBio || !keyBio)
        return false;
    OpenSslPtr<X509, X509_free> certificate(PEM_read_bio_X509(certificateBio.get(), nullptr, nullptr, nullptr));
    OpenSslPtr<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
}

} // namespace vantoro
