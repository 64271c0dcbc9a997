/*
 * Reads one page of the resume list from the service's JSON, and writes, prints and hashes it.
 * Hash and equality cover the same two fields.
 */
#include "domain/models/interview/list_resumes_response_api_model.h"

#include "domain/models/interview/json_values.h"
#include "utils/describe.h"

namespace vantoro {

Result<ListResumesResponseApiModel> ListResumesResponseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    ListResumesResponseApiModel page{
        .totalPages = reader.requiredInteger("total_pages"),
        .resumes = reader.requiredList<ThreadApiModel>("resumes"),
    };
    // The required reads return plain values, so the page alone cannot show that one failed; the
    // `Result` comes from `finish`, which must therefore run after both reads.
    return reader.finish(std::move(page));
}

Json ListResumesResponseApiModel::toJson() const
{
    return Json{{"total_pages", totalPages}, {"resumes", jsonArray(resumes)}};
}

QString ListResumesResponseApiModel::toString() const
{
    return u"ListResumesResponseApiModel(totalPages: "_qs + QString::number(totalPages) + u", resumes: "_qs
        + describe(resumes) + u')';
}

size_t qHash(const ListResumesResponseApiModel& page, size_t seed) noexcept
{
    return qHashMulti(seed, u"ListResumesResponseApiModel"_qs, page.totalPages, page.resumes);
}

} // namespace vantoro
