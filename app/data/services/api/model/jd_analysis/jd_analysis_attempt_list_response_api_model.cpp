#include "data/services/api/model/jd_analysis/jd_analysis_attempt_list_response_api_model.h"

#include "utils/describe.h"
#include "utils/json_object_reader.h"
#include "utils/text_form.h"

namespace vantoro {

Result<JdAnalysisAttemptListResponseApiModel> JdAnalysisAttemptListResponseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // The argument is built completely before finish runs, so failures from both members are known
    // by then. A reply of {} gives no attempts and a page count of 1.
    return reader.finish(JdAnalysisAttemptListResponseApiModel{
        .attempts = reader.optionalList<JdAnalysisAttemptListItemApiModel>("attempts")
                        .value_or(QList<JdAnalysisAttemptListItemApiModel>()),
        .totalPages = reader.optionalInteger("total_pages").value_or(1),
    });
}

Json JdAnalysisAttemptListResponseApiModel::toJson() const
{
    // An explicit array keeps an empty page as [] instead of null.
    Json items = Json::array();
    for (const JdAnalysisAttemptListItemApiModel& item : attempts)
        items.push_back(item.toJson());
    return Json{{"attempts", std::move(items)}, {"total_pages", totalPages}};
}

JdAnalysisAttemptList JdAnalysisAttemptListResponseApiModel::toDomain() const
{
    JdAnalysisAttemptList list{.totalPages = totalPages};
    // The final size is known, so the list allocates once.
    list.attempts.reserve(attempts.size());
    for (const JdAnalysisAttemptListItemApiModel& item : attempts)
        list.attempts.append(item.toDomain());
    return list;
}

QString JdAnalysisAttemptListResponseApiModel::toString() const
{
    return textForm("JdAnalysisAttemptListResponseApiModel",
                    {{"attempts", describe(attempts)}, {"totalPages", QString::number(totalPages)}});
}

size_t qHash(const JdAnalysisAttemptListResponseApiModel& response, size_t seed) noexcept
{
    // The inner range hash depends on the entries' order, matching operator==; the caller's seed
    // enters through qHashMulti.
    return qHashMulti(seed, qHashRange(response.attempts.cbegin(), response.attempts.cend()), response.totalPages);
}

} // namespace vantoro
