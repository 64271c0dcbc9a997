#include "data/services/api/model/jd_analysis/jd_analysis_attempt_detail_api_model.h"

#include "data/services/api/model/jd_analysis/jd_analysis_attempt_status_api_converter.h"
#include "domain/models/interview/hash_optional.h"
#include "utils/describe.h"
#include "utils/json_object_reader.h"
#include "utils/text_form.h"

namespace vantoro {

namespace {

// Keeps a missing member apart from an empty text: without the key the result is nullopt, with ""
// it is an engaged optional holding "".
std::optional<QString> optionalDetailText(JsonObjectReader& reader, const char* key)
{
    return reader.present(key) ? std::optional(reader.text(key)) : std::nullopt;
}

// The counterpart for writing: an empty optional becomes an explicit JSON null, so the key stays
// in the object.
Json detailTextOrNull(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// Reads the status after the rest, so a member of the wrong kind is told first.
template<typename T>
Result<T> withStatus(Result<T> read, const QString& wire)
{
    // A failed read holds no record to complete, so its error goes out before the status word is
    // looked at.
    if (read.error())
        return read;
    const auto status = JdAnalysisAttemptStatusApiConverter::fromJson(wire);
    if (const Error* error = status.error())
        return *error;
    // Until the next line the record still carries the default status, queued; returning it
    // earlier would report an attempt as queued whatever the reply said.
    T record = read.value();
    record.status = status.value();
    return Ok{std::move(record)};
}

} // namespace

Result<JdAnalysisAttemptDetailApiModel> JdAnalysisAttemptDetailApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    JdAnalysisAttemptDetailApiModel detail{
        .attemptId = reader.requiredInteger("attempt_id"),
        .tierId = optionalDetailText(reader, "tier_id"),
        .report = jdAnalysisReportFromJson(reader.present("report")),
        .rawJdText = optionalDetailText(reader, "raw_jd_text"),
        .errorCode = optionalDetailText(reader, "error_code"),
        .errorMessage = optionalDetailText(reader, "error_message"),
    };
    // Must be read before finish, so that a missing or non-text status counts among the reader's
    // failures. Only the word is taken here; whether it is a known status is decided in
    // withStatus.
    const QString status = reader.requiredText("status");
    return withStatus(reader.finish(std::move(detail)), status);
}

Json JdAnalysisAttemptDetailApiModel::toJson() const
{
    // Each inner pair starts with a string, which is what makes the JSON library build an object
    // from this list and not an array.
    return Json{{"attempt_id", attemptId},
                {"status", JdAnalysisAttemptStatusApiConverter::toJson(status).toStdString()},
                {"tier_id", detailTextOrNull(tierId)},
                {"report", report ? report->toJson() : Json(nullptr)},
                {"raw_jd_text", detailTextOrNull(rawJdText)},
                {"error_code", detailTextOrNull(errorCode)},
                {"error_message", detailTextOrNull(errorMessage)}};
}

JdAnalysisAttemptDetail JdAnalysisAttemptDetailApiModel::toDomain() const
{
    return {.attemptId = attemptId,
            .status = status,
            .tierId = tierId,
            .report = report ? std::optional(report->toDomain()) : std::nullopt,
            .rawJdText = rawJdText,
            .errorCode = errorCode,
            .errorMessage = errorMessage};
}

QString JdAnalysisAttemptDetailApiModel::toString() const
{
    return textForm("JdAnalysisAttemptDetailApiModel",
                    {{"attemptId", QString::number(attemptId)},
                     {"status", enumText(status)},
                     {"tierId", describe(tierId)},
                     {"report", describe(report)},
                     {"rawJdText", describe(rawJdText)},
                     {"errorCode", describe(errorCode)},
                     {"errorMessage", describe(errorMessage)}});
}

Result<JdAnalysisCreateResponseApiModel> JdAnalysisCreateResponseApiModel::fromJson(const Json& json)
{
    // The type name gives the reader a name for the record it is reading.
    JsonObjectReader reader(json, typeName());
    JdAnalysisCreateResponseApiModel response{.attemptId = reader.requiredInteger("attempt_id")};
    const QString status = reader.requiredText("status");
    // The same two stages as the detail reply: first the members' kinds, then the status word.
    return withStatus(reader.finish(std::move(response)), status);
}

Json JdAnalysisCreateResponseApiModel::toJson() const
{
    return Json{{"attempt_id", attemptId},
                {"status", JdAnalysisAttemptStatusApiConverter::toJson(status).toStdString()}};
}

JdAnalysisCreateResult JdAnalysisCreateResponseApiModel::toDomain() const
{
    return {.attemptId = attemptId, .status = status};
}

QString JdAnalysisCreateResponseApiModel::toString() const
{
    return textForm("JdAnalysisCreateResponseApiModel",
                    {{"attemptId", QString::number(attemptId)}, {"status", enumText(status)}});
}

size_t qHash(const JdAnalysisAttemptDetailApiModel& detail, size_t seed) noexcept
{
    // Each result seeds the next step, so a text's position counts as well as its content. The
    // members are those operator== compares; one added to the struct should be added here too.
    seed = qHashMulti(seed, detail.attemptId, detail.status);
    seed = qHashOptional(detail.tierId, seed);
    seed = qHashOptional(detail.report, seed);
    seed = qHashOptional(detail.rawJdText, seed);
    seed = qHashOptional(detail.errorCode, seed);
    return qHashOptional(detail.errorMessage, seed);
}

size_t qHash(const JdAnalysisCreateResponseApiModel& response, size_t seed) noexcept
{
    return qHashMulti(seed, response.attemptId, response.status);
}

} // namespace vantoro
