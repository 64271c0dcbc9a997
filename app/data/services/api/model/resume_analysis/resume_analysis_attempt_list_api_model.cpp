#include "data/services/api/model/resume_analysis/resume_analysis_attempt_list_api_model.h"

#include "data/services/api/model/resume_analysis/resume_analysis_json_reader.h"
#include "domain/models/interview/hash_optional.h"
#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

namespace {

// Shared by the JSON and text forms, so both show the same word that fromJson accepts.
QString statusText(ResumeAnalysisAttemptStatus status)
{
    return ResumeAnalysisJsonReader::statusToWire(status);
}

} // namespace

Result<ResumeAnalysisAttemptListItemApiModel> ResumeAnalysisAttemptListItemApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisAttemptListItemApiModel"_qs);
    // Members are read in the reply's documented order, so the first failure is the one named.
    const qint64 attemptId = reader.requiredInteger("attempt_id");
    const ResumeAnalysisAttemptStatus status = reader.status();
    QString title = reader.string("title");
    // Required here, while the attempt detail lets it be missing: an entry without a resume id
    // fails, and with it the page that holds it.
    const qint64 resumeId = reader.requiredInteger("resume_id");
    // A missing or null time becomes 0, but a time sent as text is a failure, not a 0.
    const qint64 createdAt = reader.integer("created_at");
    const qint64 updatedAt = reader.integer("updated_at");
    return reader.finish(ResumeAnalysisAttemptListItemApiModel{
        .attemptId = attemptId,
        .status = status,
        .title = std::move(title),
        .resumeId = resumeId,
        .createdAt = createdAt,
        .updatedAt = updatedAt,
        .errorCode = reader.optionalString("error_code"),
    });
}

Json ResumeAnalysisAttemptListItemApiModel::toJson() const
{
    return Json{{"attempt_id", attemptId},
                {"status", statusText(status).toStdString()},
                {"title", title.toStdString()},
                {"resume_id", resumeId},
                {"created_at", createdAt},
                {"updated_at", updatedAt},
                {"error_code", ResumeAnalysisJsonReader::textOrNull(errorCode)}};
}

ResumeAnalysisAttemptSummary ResumeAnalysisAttemptListItemApiModel::toDomain() const
{
    // The summary takes neither updatedAt nor errorCode; they go no further than the wire struct.
    return ResumeAnalysisAttemptSummary{
        .attemptId = attemptId, .status = status, .title = title, .resumeId = resumeId, .createdAt = createdAt};
}

QString ResumeAnalysisAttemptListItemApiModel::toString() const
{
    return textForm("ResumeAnalysisAttemptListItemApiModel",
                    {{"attemptId", QString::number(attemptId)},
                     {"status", statusText(status)},
                     {"title", title},
                     {"resumeId", QString::number(resumeId)},
                     {"createdAt", QString::number(createdAt)},
                     {"updatedAt", QString::number(updatedAt)},
                     {"errorCode", describe(errorCode)}});
}

Result<ResumeAnalysisAttemptListResponseApiModel> ResumeAnalysisAttemptListResponseApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisAttemptListResponseApiModel"_qs);
    // Anything but an array gives an empty page, and elements that are no objects are skipped. One
    // object that fails to read fails the page: of three entries with the second lacking its
    // attempt_id, none is returned.
    auto attempts = reader.modelList<ResumeAnalysisAttemptListItemApiModel>(reader.member("attempts"));
    // A missing or null count means one page; a 0 that was sent stays 0.
    const qint64 totalPages = reader.integer("total_pages", 1);
    return reader.finish(
        ResumeAnalysisAttemptListResponseApiModel{.attempts = std::move(attempts), .totalPages = totalPages});
}

Json ResumeAnalysisAttemptListResponseApiModel::toJson() const
{
    Json items = Json::array();
    for (const ResumeAnalysisAttemptListItemApiModel& item : attempts)
        items.push_back(item.toJson());
    return Json{{"attempts", std::move(items)}, {"total_pages", totalPages}};
}

ResumeAnalysisAttemptList ResumeAnalysisAttemptListResponseApiModel::toDomain() const
{
    ResumeAnalysisAttemptList list{.totalPages = totalPages};
    // The size is known, so one reservation spares the list from growing during the appends.
    list.attempts.reserve(attempts.size());
    for (const ResumeAnalysisAttemptListItemApiModel& item : attempts)
        list.attempts.append(item.toDomain());
    return list;
}

QString ResumeAnalysisAttemptListResponseApiModel::toString() const
{
    return textForm("ResumeAnalysisAttemptListResponseApiModel",
                    {{"attempts", describe(attempts)}, {"totalPages", QString::number(totalPages)}});
}

Result<ResumeAnalysisCreateResponseApiModel> ResumeAnalysisCreateResponseApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisCreateResponseApiModel"_qs);
    // Without an id the answer is an error instead of an attempt numbered 0, and an unknown status
    // is an error too.
    const qint64 attemptId = reader.requiredInteger("attempt_id");
    const ResumeAnalysisAttemptStatus status = reader.status();
    return reader.finish(ResumeAnalysisCreateResponseApiModel{.attemptId = attemptId, .status = status});
}

Json ResumeAnalysisCreateResponseApiModel::toJson() const
{
    return Json{{"attempt_id", attemptId}, {"status", statusText(status).toStdString()}};
}

QString ResumeAnalysisCreateResponseApiModel::toString() const
{
    return textForm("ResumeAnalysisCreateResponseApiModel",
                    {{"attemptId", QString::number(attemptId)}, {"status", statusText(status)}});
}

size_t qHash(const ResumeAnalysisAttemptListItemApiModel& item, size_t seed) noexcept
{
    // The optional error code is mixed in last, through the helper for optionals; together the two
    // lines cover every field that operator== compares.
    seed = qHashMulti(seed, item.attemptId, item.status, item.title, item.resumeId, item.createdAt, item.updatedAt);
    return qHashOptional(item.errorCode, seed);
}

size_t qHash(const ResumeAnalysisAttemptListResponseApiModel& page, size_t seed) noexcept
{
    // The entries are first folded, in order, into one value, which is then mixed with the page
    // count under the caller's seed.
    return qHashMulti(seed, qHashRange(page.attempts.cbegin(), page.attempts.cend()), page.totalPages);
}

size_t qHash(const ResumeAnalysisCreateResponseApiModel& created, size_t seed) noexcept
{
    return qHashMulti(seed, created.attemptId, created.status);
}

} // namespace vantoro
