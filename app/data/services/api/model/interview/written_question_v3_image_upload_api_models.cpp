/*
 * Covers both directions of reserving image uploads: the request and its files are written to
 * JSON, and the reply is read into expiry times and a list of upload items. Each item is read in
 * two passes, with the plain required members first and the headers after them, because headers
 * are kept as a list of pairs that a local helper builds.
 */
#include "data/services/api/model/interview/written_question_v3_image_upload_api_models.h"

#include "utils/format_error.h"
#include "utils/json_object_reader.h"

namespace vantoro {

namespace {

// Shared by the item parser and the headers helper, so their errors name the same type.
constexpr auto kItemType = u"WrittenQuestionV3ImageUploadItemApiModel";

// A missing or null "headers" is none; any value that is not text fails the item.
Result<QList<std::pair<QString, QString>>> uploadHeaders(const Json* headers)
{
    QList<std::pair<QString, QString>> read;
    if (!headers)
        return Ok{read};
    if (!headers->is_object())
        return formatError(u"Expected an object at \"headers\""_qs, QString::fromUtf16(kItemType));
    // The first value that is not text ends the loop and the pairs gathered so far are dropped;
    // the message names the header but not its value.
    for (const auto& [name, value] : headers->items()) {
        if (!value.is_string())
            return formatError(u"Expected text at \"headers\".\""_qs + QString::fromStdString(name) + u'"',
                               QString::fromUtf16(kItemType));
        read.append({QString::fromStdString(name), QString::fromStdString(value.get<std::string>())});
    }
    return Ok{read};
}

} // namespace

Json WrittenQuestionV3ImageUploadFileApiModel::toJson() const
{
    return Json{{"name", name.toStdString()}, {"content_type", contentType.toStdString()}, {"size", size}};
}

Json WrittenQuestionV3ImageUploadInitRequestApiModel::toJson() const
{
    // Starts as an explicit array, since a default Json is null and a request without files would
    // otherwise send null instead of an empty list.
    Json list = Json::array();
    for (const WrittenQuestionV3ImageUploadFileApiModel& file : files)
        list.push_back(file.toJson());
    return Json{{"request_id", requestId.toStdString()}, {"files", std::move(list)}};
}

Result<WrittenQuestionV3ImageUploadItemApiModel> WrittenQuestionV3ImageUploadItemApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, QString::fromUtf16(kItemType));
    // The headers member is left at its empty default here and filled in below.
    auto item = reader.finish(WrittenQuestionV3ImageUploadItemApiModel{
        .imageRef = reader.requiredText("image_ref"),
        .uploadUrl = reader.requiredText("upload_url"),
        .method = reader.requiredText("method"),
        .maxBytes = reader.requiredInteger("max_bytes"),
    });
    // A missing required member is returned before the headers are looked at, so its error wins
    // when both are wrong.
    if (item.error())
        return item;
    auto headers = uploadHeaders(reader.present("headers"));
    if (const Error* error = headers.error())
        return *error;
    WrittenQuestionV3ImageUploadItemApiModel read = item.value();
    read.headers = headers.value();
    return Ok{std::move(read)};
}

Result<WrittenQuestionV3ImageUploadInitResponseApiModel>
WrittenQuestionV3ImageUploadInitResponseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"WrittenQuestionV3ImageUploadInitResponseApiModel"_qs);
    // The expiry times are kept as the numbers the reply gives, with no change of unit.
    return reader.finish(WrittenQuestionV3ImageUploadInitResponseApiModel{
        .expiresAt = reader.requiredInteger("expires_at"),
        .imageRefExpiresAt = reader.requiredInteger("image_ref_expires_at"),
        .uploads = reader.requiredList<WrittenQuestionV3ImageUploadItemApiModel>("uploads"),
    });
}

} // namespace vantoro
