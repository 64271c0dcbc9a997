#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vantoro {

// The knowledge import's replies, read leniently: a member of an unexpected kind takes its
// default instead of failing the reply. Only a reply's data that is not an object fails.

// Every element's text form in order, a null as "null"; anything but a list gives none.
[[nodiscard]] QList<QString> knowledgeImportStringList(const Json& value);

// The PDF to upload; not JSON.
struct KnowledgeImportFileApiModel {
    QString name{};
    QByteArray bytes{};
    QString contentType{};

    // {"name", "content_type", "size"}.
    [[nodiscard]] Json toUploadRequestJson() const;
};

struct KnowledgeImportUploadTargetApiModel {
    qint64 uploadId = 0;
    QString uploadRef{};
    QString uploadUrl{};
    // "PUT" when missing or null; an empty text stays empty.
    QString method = u"PUT"_qs;
    QList<std::pair<QString, QString>> headers{};
    // Seconds since 1970.
    qint64 expiresAt = 0;
    qint64 maxBytes = 0;

    [[nodiscard]] static KnowledgeImportUploadTargetApiModel fromJson(const Json& json);
};

struct KnowledgeImportSourceFileApiModel {
    QString fileName{};
    QString fileType{};
    qint64 fileSizeBytes = 0;

    [[nodiscard]] static KnowledgeImportSourceFileApiModel fromJson(const Json& json);
};

struct KnowledgeImportBatchSourceApiModel {
    qint64 fileCount = 0;
    QList<KnowledgeImportSourceFileApiModel> files{};

    [[nodiscard]] static KnowledgeImportBatchSourceApiModel fromJson(const Json& json);
};

struct KnowledgeImportCandidateApiModel {
    QString q{};
    QString a{};
    QString evidence{};

    [[nodiscard]] static KnowledgeImportCandidateApiModel fromJson(const Json& json);
    // {"q", "a"}: the evidence stays on this side.
    [[nodiscard]] Json toSaveJson() const;
};

struct KnowledgeImportBatchApiModel {
    qint64 batchId = 0;
    QString status{};
    std::optional<KnowledgeImportBatchSourceApiModel> source{};
    QList<KnowledgeImportCandidateApiModel> pairs{};
    std::optional<QString> documentQuality{};
    QList<QString> warnings{};
    std::optional<qint64> extractedCount{};
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};
    // Milliseconds since 1970.
    std::optional<qint64> createdAt{};
    std::optional<qint64> updatedAt{};
    std::optional<qint64> startedAt{};
    std::optional<qint64> finishedAt{};

    [[nodiscard]] static KnowledgeImportBatchApiModel fromJson(const Json& json);
};

struct KnowledgeImportBatchListResponseApiModel {
    QList<KnowledgeImportBatchApiModel> items{};

    [[nodiscard]] static KnowledgeImportBatchListResponseApiModel fromJson(const Json& json);
};

struct KnowledgeImportSaveAttemptApiModel {
    qint64 attemptId = 0;
    QString status{};
    qint64 requestedCount = 0;
    qint64 insertedCount = 0;
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    [[nodiscard]] static KnowledgeImportSaveAttemptApiModel fromJson(const Json& json);
};

// The reply's data as `T`, or a format failure when it is not an object.
template<typename T>
[[nodiscard]] Result<T> knowledgeImportReply(const Json& data, const QString& typeName)
{
    if (!data.is_object())
        return Error{makeFailure<FormatException>(u"Expected a JSON object"_qs, typeName)};
    return Ok{T::fromJson(data)};
}

} // namespace vantoro
