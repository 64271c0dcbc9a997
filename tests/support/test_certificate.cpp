#include "support/test_certificate.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace vantoro::test {

namespace {

// The free function is a template argument and the deleter a captureless lambda, so the owner
// needs no stored function pointer.
template<typename T, void (*Free)(T*)>
using OpenSslPtr = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

using KeyPtr = OpenSslPtr<EVP_PKEY, EVP_PKEY_free>;
using CertPtr = OpenSslPtr<X509, X509_free>;
using BioPtr = OpenSslPtr<BIO, BIO_free_all>;
using ExtPtr = OpenSslPtr<X509_EXTENSION, X509_EXTENSION_free>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

QByteArray toPem(const std::function<int(BIO*)>& write)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    check(bio && write(bio.get()) == 1, "PEM encoding");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // Copies the bytes, because the data pointer belongs to the BIO, which is freed on return.
    return QByteArray(data, static_cast<qsizetype>(size));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "writing a file");
}

TestCertificate make()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");

    CertPtr cert(X509_new());
    check(cert != nullptr, "certificate allocation");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting an hour in the past keeps the certificate valid for a peer whose clock runs
    // slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject, together with signing by its own key, makes the certificate
    // self-signed.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    // Clients match an IP address against the subject alternative names, so the common name alone
    // would not do. CA:TRUE lets the certificate serve as its own trust anchor.
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
        check(extension && X509_add_ext(cert.get(), extension.get(), -1) == 1, "extension");
    }
    // Signing comes last since the signature covers the fields and extensions set above; X509_sign
    // returns the signature's size, or 0 on failure.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    // Static, because QTemporaryDir deletes its folder when destroyed and the paths must stay
    // usable after make() returns.
    static QTemporaryDir folder;
    check(folder.isValid(), "temporary folder");
    TestCertificate made;
    const QByteArray certPem = toPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
    made.privateKeyPem = toPem(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    made.certificate = QSslCertificate(certPem, QSsl::Pem);
    made.certificatePath = folder.filePath(u"cert.pem"_qs);
    made.privateKeyPath = folder.filePath(u"key.pem"_qs);
    writeFile(made.certificatePath, certPem);
    writeFile(made.privateKeyPath, made.privateKeyPem);
    return made;
}

} // namespace

const TestCertificate& TestCertificate::instance()
{
    static const TestCertificate certificate = make();
    return certificate;
}

} // namespace vantoro::test
