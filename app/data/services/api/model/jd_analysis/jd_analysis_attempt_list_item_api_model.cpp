/*
 * Converts one entry of the attempt list between JSON, the record and the domain summary. Reading
 * runs in two stages, first the members through a JsonObjectReader and then the status word
 * through its converter, and an error at either stage leaves no item. Writing gives back the same
 * keys, with null for an absent error code.
 */
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_list_item_api_model.h"

#include "data/services/api/model/jd_analysis/jd_analysis_attempt_status_api_converter.h"
#include "domain/models/interview/hash_optional.h"
#include "utils/describe.h"
#include "utils/json_object_reader.h"
#include "utils/text_form.h"

namespace vantoro {

Result<JdAnalysisAttemptListItemApiModel> JdAnalysisAttemptListItemApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // Missing times become 0, which cannot afterwards be told from a time sent as 0. The error
    // code stays optional, so its absence remains visible.
    JdAnalysisAttemptListItemApiModel item{
        .attemptId = reader.requiredInteger("attempt_id"),
        .title = reader.text("title"),
        .createdAt = reader.optionalInteger("created_at").value_or(0),
        .updatedAt = reader.optionalInteger("updated_at").value_or(0),
        .errorCode = reader.present("error_code") ? std::optional(reader.text("error_code")) : std::nullopt,
    };
    // Taken before finish so that a missing status fails the item with the other reads.
    const QString statusWire = reader.requiredText("status");
    auto read = reader.finish(std::move(item));
    if (read.error())
        return read;
    // Reached only when the members are sound; an unknown word then fails the item with the
    // converter's own error.
    const auto status = JdAnalysisAttemptStatusApiConverter::fromJson(statusWire);
    if (const Error* error = status.error())
        return *error;
    // The copy still has the default status, queued, until the next line sets the one just parsed.
    JdAnalysisAttemptListItemApiModel readItem = read.value();
    readItem.status = status.value();
    return Ok{std::move(readItem)};
}

Json JdAnalysisAttemptListItemApiModel::toJson() const
{
    Json json{
        {"attempt_id", attemptId},      {"status", JdAnalysisAttemptStatusApiConverter::toJson(status).toStdString()},
        {"title", title.toStdString()}, {"created_at", createdAt},
        {"updated_at", updatedAt},
    };
    // Set apart from the list above because its value is either a text or null, and both must be a
    // Json for the conditional to have one type.
    json["error_code"] = errorCode ? Json(errorCode->toStdString()) : Json(nullptr);
    return json;
}

JdAnalysisAttemptSummary JdAnalysisAttemptListItemApiModel::toDomain() const
{
    return JdAnalysisAttemptSummary{
        .attemptId = attemptId,
        .status = status,
        .title = title,
        .createdAt = createdAt,
        .updatedAt = updatedAt,
        .errorCode = errorCode,
    };
}

QString JdAnalysisAttemptListItemApiModel::toString() const
{
    return textForm("JdAnalysisAttemptListItemApiModel",
                    {
                        {"attemptId", QString::number(attemptId)},
                        {"status", enumText(status)},
                        {"title", title},
                        {"createdAt", QString::number(createdAt)},
                        {"updatedAt", QString::number(updatedAt)},
                        {"errorCode", describe(errorCode)},
                    });
}

size_t qHash(const JdAnalysisAttemptListItemApiModel& item, size_t seed) noexcept
{
    // Covers the plain members in one step; the result then seeds the optional error code.
    seed = qHashMulti(seed, item.attemptId, item.status, item.title, item.createdAt, item.updatedAt);
    return qHashOptional(item.errorCode, seed);
}

} // namespace vantoro
