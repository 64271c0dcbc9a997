#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vantoro {

// The file an upload target is asked for.
struct ResumeImportUploadFileApiModel {
    QString name{};
    QString contentType{};
    QByteArray bytes{};

    // {"name", "content_type", "size"}.
    [[nodiscard]] Json toTargetRequestJson() const;
};

// A signed storage address for one file.
struct ResumeImportUploadTargetApiModel {
    // Seconds and milliseconds both arrive as "expires_at"; below this it is seconds.
    static constexpr qint64 kMillisecondsFrom = 10'000'000'000;

    QString uploadRef{};
    QString uploadUrl{};
    QString method = u"PUT"_qs;
    QMap<QString, QString> headers{};
    // Milliseconds since 1970.
    qint64 expiresAt = 0;
    qint64 maxBytes = 0;

    [[nodiscard]] static Result<ResumeImportUploadTargetApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"ResumeImportUploadTargetApiModel"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeImportUploadTargetApiModel&, const ResumeImportUploadTargetApiModel&) = default;
};

} // namespace vantoro
