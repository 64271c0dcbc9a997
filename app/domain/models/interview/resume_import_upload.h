#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vantoro {

// A picked resume file, read whole.
struct ResumeImportUploadFile {
    // Without directories.
    QString name{};
    QString contentType{};
    QByteArray bytes{};
};

// Where the service wants the file's bytes, and for how long.
struct ResumeImportUploadTarget {
    QString uploadRef{};
    QString uploadUrl{};
    QString method = u"PUT"_qs;
    QMap<QString, QString> headers{};
    // Milliseconds since 1970.
    qint64 expiresAt = 0;
    qint64 maxBytes = 0;

    [[nodiscard]] QString toString() const
    {
        return u"ResumeImportUploadTarget(expiresAt: "_qs + QString::number(expiresAt) + u')';
    }
    [[nodiscard]] static QString typeName() { return u"ResumeImportUploadTarget"_qs; }

    friend bool operator==(const ResumeImportUploadTarget&, const ResumeImportUploadTarget&) = default;
};

} // namespace vantoro
