#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QMap>
#include <QString>

namespace vantoro {

// The reservation of a question's image upload: what is sent and the signed target that comes back.

struct WrittenQuestionV3ImageUploadFileApiModel {
    QString name{};
    QString contentType{};
    qint64 size = 0;

    [[nodiscard]] Json toJson() const;
    friend bool operator==(const WrittenQuestionV3ImageUploadFileApiModel&,
                           const WrittenQuestionV3ImageUploadFileApiModel&)
        = default;
};

struct WrittenQuestionV3ImageUploadInitRequestApiModel {
    QString requestId{};
    QList<WrittenQuestionV3ImageUploadFileApiModel> files{};

    [[nodiscard]] Json toJson() const;
    friend bool operator==(const WrittenQuestionV3ImageUploadInitRequestApiModel&,
                           const WrittenQuestionV3ImageUploadInitRequestApiModel&)
        = default;
};

// Every member but "headers" is required; every header value must be text.
struct WrittenQuestionV3ImageUploadItemApiModel {
    QString imageRef{};
    QString uploadUrl{};
    QString method{};
    // In the reply's order: the upload sends exactly these.
    QList<std::pair<QString, QString>> headers{};
    qint64 maxBytes = 0;

    [[nodiscard]] static Result<WrittenQuestionV3ImageUploadItemApiModel> fromJson(const Json& json);
    friend bool operator==(const WrittenQuestionV3ImageUploadItemApiModel&,
                           const WrittenQuestionV3ImageUploadItemApiModel&)
        = default;
};

struct WrittenQuestionV3ImageUploadInitResponseApiModel {
    qint64 expiresAt = 0;
    qint64 imageRefExpiresAt = 0;
    QList<WrittenQuestionV3ImageUploadItemApiModel> uploads{};

    [[nodiscard]] static Result<WrittenQuestionV3ImageUploadInitResponseApiModel> fromJson(const Json& json);
    friend bool operator==(const WrittenQuestionV3ImageUploadInitResponseApiModel&,
                           const WrittenQuestionV3ImageUploadInitResponseApiModel&)
        = default;
};

} // namespace vantoro
