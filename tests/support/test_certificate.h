#pragma once

#include <QSslCertificate>
#include <QString>

namespace vantoro::test {

// A self-signed certificate for 127.0.0.1, made once per test run, with its key; the files
// live in a private temporary folder for servers that load them by path.
struct TestCertificate {
    QSslCertificate certificate;
    QByteArray privateKeyPem;
    QString certificatePath;
    QString privateKeyPath;

    [[nodiscard]] static const TestCertificate& instance();
};

} // namespace vantoro::test
