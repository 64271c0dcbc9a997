/*
 * Converts one attempt between its JSON reply, the wire struct and the domain type, and gives the
 * struct its text form and hash. Reading goes through one ResumeAnalysisJsonReader, which keeps
 * its first failure while the remaining members are still read; finish then returns either the
 * whole struct or that failure. The report is read apart from that reader, so a bad report leaves
 * the attempt readable.
 */
#include "data/services/api/model/resume_analysis/resume_analysis_attempt_detail_api_model.h"

#include "domain/models/interview/hash_optional.h"
#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

Result<ResumeAnalysisAttemptDetailApiModel> ResumeAnalysisAttemptDetailApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisAttemptDetailApiModel"_qs);
    // Members are read in the reply's documented order, so the first failure is the one named.
    const qint64 attemptId = reader.requiredInteger("attempt_id");
    const ResumeAnalysisAttemptStatus status = reader.status();
    std::optional<QString> tierId = reader.optionalString("tier_id");
    // Missing or null leaves the attempt without a resume id, but a value of another kind, such as
    // a list, fails the whole reply.
    const std::optional<qint64> resumeId = reader.optionalInteger("resume_id");
    // The braces evaluate their members in the order written, and all of them before finish runs.
    // The reads inside them cannot fail this reader, so by now the outcome is settled by the
    // attempt id, the status and the resume id.
    return reader.finish(ResumeAnalysisAttemptDetailApiModel{
        .attemptId = attemptId,
        .status = status,
        .tierId = std::move(tierId),
        .resumeId = resumeId,
        .isStale = reader.boolean("is_stale"),
        .report = resumeAnalysisReportFromJson(reader.member("report")),
        .errorCode = reader.optionalString("error_code"),
        .errorMessage = reader.optionalString("error_message"),
    });
}

Json ResumeAnalysisAttemptDetailApiModel::toJson() const
{
    // Absent values are written as null instead of being left out; fromJson reads null back as
    // absent.
    return Json{{"attempt_id", attemptId},
                {"status", ResumeAnalysisJsonReader::statusToWire(status).toStdString()},
                {"tier_id", ResumeAnalysisJsonReader::textOrNull(tierId)},
                {"resume_id", resumeId ? Json(*resumeId) : Json(nullptr)},
                {"is_stale", isStale},
                {"report", report ? report->toJson() : Json(nullptr)},
                {"error_code", ResumeAnalysisJsonReader::textOrNull(errorCode)},
                {"error_message", ResumeAnalysisJsonReader::textOrNull(errorMessage)}};
}

ResumeAnalysisAttemptDetail ResumeAnalysisAttemptDetailApiModel::toDomain() const
{
    return ResumeAnalysisAttemptDetail{
        .attemptId = attemptId,
        .status = status,
        .tierId = tierId,
        .resumeId = resumeId,
        .isStale = isStale,
        .report = report ? std::optional(report->toDomain()) : std::nullopt,
        .errorCode = errorCode,
        .errorMessage = errorMessage,
    };
}

QString ResumeAnalysisAttemptDetailApiModel::toString() const
{
    return textForm("ResumeAnalysisAttemptDetailApiModel",
                    {{"attemptId", QString::number(attemptId)},
                     {"status", ResumeAnalysisJsonReader::statusToWire(status)},
                     {"tierId", describe(tierId)},
                     {"resumeId", resumeId ? QString::number(*resumeId) : u"null"_qs},
                     {"isStale", isStale ? u"true"_qs : u"false"_qs},
                     {"report", report ? report->toString() : u"null"_qs},
                     {"errorCode", describe(errorCode)},
                     {"errorMessage", describe(errorMessage)}});
}

size_t qHash(const ResumeAnalysisAttemptDetailApiModel& detail, size_t seed) noexcept
{
    // Covers the same fields as the defaulted operator==. A new field joins the comparison by
    // itself but must be added here by hand.
    seed = qHashMulti(seed, detail.attemptId, detail.status, detail.isStale);
    seed = qHashOptional(detail.tierId, seed);
    seed = qHashOptional(detail.resumeId, seed);
    seed = qHashOptional(detail.report, seed);
    seed = qHashOptional(detail.errorCode, seed);
    return qHashOptional(detail.errorMessage, seed);
}

} // namespace vantoro
