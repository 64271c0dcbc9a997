/*
 * Maps knowledge import JSON to plain structs, and builds the JSON for an upload request and for a
 * candidate to save. The fromJson() functions return values and not a Result, so none of them can
 * report a failure; the object check lies in knowledgeImportReply(), which makes it before it
 * reads a whole reply. Below that level the models pass nested objects and lists on to the nested
 * type's fromJson(). The designated initializers must keep the order in which the header declares
 * the members, or the code does not compile.
 */
#include "data/services/api/model/knowledge/knowledge_import_api_models.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

namespace {

// The value's text form; `fallback` when it is missing or null.
QString textOr(const Json& value, const QString& fallback = {})
{
    // Only null brings in the fallback. An empty text is kept, so an upload method of "" stays ""
    // while a null one becomes "PUT".
    return value.is_null() ? fallback : jsonTextForm(value);
}

} // namespace

QList<QString> knowledgeImportStringList(const Json& value)
{
    QList<QString> texts;
    if (!value.is_array())
        return texts;
    // Each element yields exactly one text, so positions match the source list: ["x", null, [1,2]]
    // gives "x", "null" and "[1,2]". Nested objects and lists go through dump(), which without
    // arguments writes compact JSON on one line.
    for (const Json& element : value) {
        if (element.is_null())
            texts.append(u"null"_qs);
        else if (element.is_structured())
            texts.append(QString::fromStdString(element.dump()));
        else
            texts.append(jsonTextForm(element));
    }
    return texts;
}

Json KnowledgeImportFileApiModel::toUploadRequestJson() const
{
    // Inner pairs that begin with a string make the outer braces a JSON object instead of a list.
    // The size is taken from the bytes held here, so it cannot drift from the content.
    return Json{{"name", name.toStdString()},
                {"content_type", contentType.toStdString()},
                {"size", static_cast<qint64>(bytes.size())}};
}

KnowledgeImportUploadTargetApiModel KnowledgeImportUploadTargetApiModel::fromJson(const Json& json)
{
    return KnowledgeImportUploadTargetApiModel{
        .uploadId = intFromJson(jsonMember(json, "upload_id")),
        .uploadRef = textOr(jsonMember(json, "upload_ref")),
        .uploadUrl = textOr(jsonMember(json, "upload_url")),
        .method = textOr(jsonMember(json, "method"), u"PUT"_qs),
        .headers = stringMap(jsonMember(json, "headers")),
        .expiresAt = intFromJson(jsonMember(json, "expires_at")),
        .maxBytes = intFromJson(jsonMember(json, "max_bytes")),
    };
}

KnowledgeImportSourceFileApiModel KnowledgeImportSourceFileApiModel::fromJson(const Json& json)
{
    return KnowledgeImportSourceFileApiModel{
        .fileName = textOr(jsonMember(json, "file_name")),
        .fileType = textOr(jsonMember(json, "file_type")),
        .fileSizeBytes = intFromJson(jsonMember(json, "file_size_bytes")),
    };
}

KnowledgeImportBatchSourceApiModel KnowledgeImportBatchSourceApiModel::fromJson(const Json& json)
{
    return KnowledgeImportBatchSourceApiModel{
        .fileCount = intFromJson(jsonMember(json, "file_count")),
        .files = modelList<KnowledgeImportSourceFileApiModel>(jsonMember(json, "files"),
                                                              &KnowledgeImportSourceFileApiModel::fromJson),
    };
}

KnowledgeImportCandidateApiModel KnowledgeImportCandidateApiModel::fromJson(const Json& json)
{
    return KnowledgeImportCandidateApiModel{
        .q = textOr(jsonMember(json, "q")),
        .a = textOr(jsonMember(json, "a")),
        .evidence = textOr(jsonMember(json, "evidence")),
    };
}

Json KnowledgeImportCandidateApiModel::toSaveJson() const
{
    return Json{{"q", q.toStdString()}, {"a", a.toStdString()}};
}

KnowledgeImportBatchApiModel KnowledgeImportBatchApiModel::fromJson(const Json& json)
{
    const Json& source = jsonMember(json, "source");
    // A source of any kind but object becomes nullopt, which keeps "no source" apart from a source
    // with a file count of 0 and no files. The extracted count and the times are optional for the
    // same reason: 0 is a value of its own and must not stand for an absent one.
    return KnowledgeImportBatchApiModel{
        .batchId = intFromJson(jsonMember(json, "batch_id")),
        .status = textOr(jsonMember(json, "status")),
        .source
        = source.is_object() ? std::optional(KnowledgeImportBatchSourceApiModel::fromJson(source)) : std::nullopt,
        .pairs = modelList<KnowledgeImportCandidateApiModel>(jsonMember(json, "pairs"),
                                                             &KnowledgeImportCandidateApiModel::fromJson),
        .documentQuality = nullableString(jsonMember(json, "document_quality")),
        .warnings = knowledgeImportStringList(jsonMember(json, "warnings")),
        .extractedCount = nullableIntFromJson(jsonMember(json, "extracted_count")),
        .errorCode = nullableString(jsonMember(json, "error_code")),
        .errorMessage = nullableString(jsonMember(json, "error_message")),
        .createdAt = nullableIntFromJson(jsonMember(json, "created_at")),
        .updatedAt = nullableIntFromJson(jsonMember(json, "updated_at")),
        .startedAt = nullableIntFromJson(jsonMember(json, "started_at")),
        .finishedAt = nullableIntFromJson(jsonMember(json, "finished_at")),
    };
}

KnowledgeImportBatchListResponseApiModel KnowledgeImportBatchListResponseApiModel::fromJson(const Json& json)
{
    return KnowledgeImportBatchListResponseApiModel{
        .items
        = modelList<KnowledgeImportBatchApiModel>(jsonMember(json, "items"), &KnowledgeImportBatchApiModel::fromJson),
    };
}

KnowledgeImportSaveAttemptApiModel KnowledgeImportSaveAttemptApiModel::fromJson(const Json& json)
{
    // The two counts are copied as sent and not compared with each other, so a caller that wants
    // to know whether everything was inserted has to compare them.
    return KnowledgeImportSaveAttemptApiModel{
        .attemptId = intFromJson(jsonMember(json, "attempt_id")),
        .status = textOr(jsonMember(json, "status")),
        .requestedCount = intFromJson(jsonMember(json, "requested_count")),
        .insertedCount = intFromJson(jsonMember(json, "inserted_count")),
        .errorCode = nullableString(jsonMember(json, "error_code")),
        .errorMessage = nullableString(jsonMember(json, "error_message")),
    };
}

} // namespace vantoro
