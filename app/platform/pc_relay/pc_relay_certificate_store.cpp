/*
 * Reads the relay's certificate and key from disk, or makes and saves a new pair when the stored
 * one cannot be used. Stored and fresh pairs pass the same reading checks before they are
 * returned, and a step that fails while making a pair ends in a storage error.
 */
#include "platform/pc_relay/pc_relay_certificate_store.h"

#include "platform/pc_relay/self_signed_identity.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vantoro {

namespace {

constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;

std::optional<QByteArray> readSmallFile(const QString& path)
{
    // The size is checked before reading, so an oversized file is not loaded; exactly 65,536 bytes
    // still passes.
    constexpr qint64 kMaxPemBytes = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPemBytes)
        return std::nullopt;
    return file.readAll();
}

// Readable, matching and still valid; none otherwise.
std::optional<PcRelayIdentity> readIdentity(const QString& certificatePath, const QString& keyPath)
{
    const auto certificatePem = readSmallFile(certificatePath);
    const auto keyPem = readSmallFile(keyPath);
    if (!certificatePem || !keyPem
        || !isWholeIdentity({.certificatePem = *certificatePem, .privateKeyPem = *keyPem}))
        return std::nullopt;
    // The key is read as an elliptic-curve key; one that does not parse as such comes out null and
    // is refused below.
    PcRelayIdentity identity{
        .certificate = QSslCertificate(*certificatePem, QSsl::Pem),
        .privateKey = QSslKey(*keyPem, QSsl::Ec, QSsl::Pem),
    };
    if (identity.certificate.isNull() || identity.privateKey.isNull()
        || identity.certificate.expiryDate() <= QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return identity;
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The permissions are narrowed before the first byte is written, so the key's bytes do not
    // pass through a file with wider access.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnlyFile) || file.write(bytes) != bytes.size())
        return false;
    // Only the commit replaces the file at `path`; after an earlier failure the old one stays as
    // it was.
    return file.commit();
}

} // namespace

PcRelayCertificateStore::PcRelayCertificateStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString PcRelayCertificateStore::certificatePath() const
{
    return QDir(m_folder).filePath(u"relay_certificate.pem"_qs);
}

QString PcRelayCertificateStore::privateKeyPath() const
{
    return QDir(m_folder).filePath(u"relay_key.pem"_qs);
}

Result<PcRelayIdentity> PcRelayCertificateStore::identity() const
{
    if (auto kept = readIdentity(certificatePath(), privateKeyPath()))
        return Ok{std::move(*kept)};
    // A folder that already exists passes mkpath and still has its permissions narrowed.
    if (!QDir().mkpath(m_folder) || !QFile::setPermissions(m_folder, kOwnerOnlyFolder))
        return Error{makeFailure<StorageException>(u"The relay certificate's folder cannot be made"_qs)};
    const std::optional<PemIdentity> made = makeSelfSignedIdentity("Vantoro desktop relay");
    // The key goes first: a certificate without its key is never left behind as if whole.
    if (!made || !writeOwnerOnly(privateKeyPath(), made->privateKeyPem)
        || !writeOwnerOnly(certificatePath(), made->certificatePem))
        return Error{makeFailure<StorageException>(u"The relay certificate cannot be made"_qs)};
    if (auto written = readIdentity(certificatePath(), privateKeyPath()))
        return Ok{std::move(*written)};
    return Error{makeFailure<StorageException>(u"The relay certificate cannot be read back"_qs)};
}

} // namespace vantoro
