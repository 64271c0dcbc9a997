/*
 * Converts the analysis configuration, a list of tiers with two image limits, between JSON, its
 * records and the domain types. The config reader builds each tier through the tier's own
 * fromJson, and shared list helpers carry the tiers on to JSON and to the domain.
 */
#include "data/services/api/model/jd_analysis/jd_analysis_config_api_model.h"

#include "data/services/api/model/jd_analysis/jd_analysis_wire_text.h"
#include "utils/describe.h"
#include "utils/json_object_reader.h"
#include "utils/text_form.h"

namespace vantoro {

Result<JdAnalysisTierApiModel> JdAnalysisTierApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // Both texts are read before finish decides, so a tier lacking either one is an error and not
    // a half-filled record.
    return reader.finish(
        JdAnalysisTierApiModel{.id = reader.requiredText("id"), .label = reader.requiredText("label")});
}

Json JdAnalysisTierApiModel::toJson() const
{
    return Json{{"id", id.toStdString()}, {"label", label.toStdString()}};
}

JdAnalysisTier JdAnalysisTierApiModel::toDomain() const
{
    return {.id = id, .label = label};
}

QString JdAnalysisTierApiModel::toString() const
{
    return textForm("JdAnalysisTierApiModel", {{"id", id}, {"label", label}});
}

Result<JdAnalysisConfigApiModel> JdAnalysisConfigApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // A reply of {} reads as no tiers with both limits 0. These fallbacks equal the struct's
    // member defaults, so it compares equal to a default-constructed config.
    return reader.finish(JdAnalysisConfigApiModel{
        .tiers = reader.optionalList<JdAnalysisTierApiModel>("tiers").value_or(QList<JdAnalysisTierApiModel>()),
        .maxImages = reader.optionalInteger("max_images").value_or(0),
        .maxImageBytes = reader.optionalInteger("max_image_bytes").value_or(0),
    });
}

Json JdAnalysisConfigApiModel::toJson() const
{
    // No tiers and zero limits are written out as well, so the object has the same three keys each
    // time.
    return Json{
        {"tiers", jdAnalysisModelListJson(tiers)}, {"max_images", maxImages}, {"max_image_bytes", maxImageBytes}};
}

JdAnalysisConfig JdAnalysisConfigApiModel::toDomain() const
{
    // The tiers are converted one by one into domain records; the limits keep their values, 0
    // included.
    return {.tiers = jdAnalysisDomainList(tiers), .maxImages = maxImages, .maxImageBytes = maxImageBytes};
}

QString JdAnalysisConfigApiModel::toString() const
{
    return textForm("JdAnalysisConfigApiModel",
                    {{"tiers", describe(tiers)},
                     {"maxImages", QString::number(maxImages)},
                     {"maxImageBytes", QString::number(maxImageBytes)}});
}

size_t qHash(const JdAnalysisTierApiModel& tier, size_t seed) noexcept
{
    return qHashMulti(seed, tier.id, tier.label);
}

size_t qHash(const JdAnalysisConfigApiModel& config, size_t seed) noexcept
{
    // The tier list is first reduced to one number, in which the order of the tiers counts, and is
    // then mixed with the limits under the caller's seed.
    return qHashMulti(seed, qHashRange(config.tiers.cbegin(), config.tiers.cend()), config.maxImages,
                      config.maxImageBytes);
}

} // namespace vantoro
