#include "data/services/api/model/resume_analysis/resume_analysis_config_api_model.h"

#include "data/services/api/model/resume_analysis/resume_analysis_json_reader.h"
#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

Result<ResumeAnalysisTierApiModel> ResumeAnalysisTierApiModel::fromJson(const Json& json)
{
    // The reader can be const because string and finish are const, and string cannot fail. A tier
    // therefore fails only when its JSON is no object, which modelList has already skipped; a
    // missing id or label reads as empty.
    const ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisTierApiModel"_qs);
    return reader.finish(ResumeAnalysisTierApiModel{.id = reader.string("id"), .label = reader.string("label")});
}

Json ResumeAnalysisTierApiModel::toJson() const
{
    return Json{{"id", id.toStdString()}, {"label", label.toStdString()}};
}

QString ResumeAnalysisTierApiModel::toString() const
{
    return textForm("ResumeAnalysisTierApiModel", {{"id", id}, {"label", label}});
}

Result<ResumeAnalysisConfigApiModel> ResumeAnalysisConfigApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisConfigApiModel"_qs);
    // Without a "tiers" array the config has no tiers and still succeeds.
    ResumeAnalysisConfigApiModel config{.tiers = reader.modelList<ResumeAnalysisTierApiModel>(reader.member("tiers"))};
    return reader.finish(std::move(config));
}

Json ResumeAnalysisConfigApiModel::toJson() const
{
    Json list = Json::array();
    for (const ResumeAnalysisTierApiModel& tier : tiers)
        list.push_back(tier.toJson());
    return Json{{"tiers", std::move(list)}};
}

ResumeAnalysisConfig ResumeAnalysisConfigApiModel::toDomain() const
{
    ResumeAnalysisConfig config;
    config.tiers.reserve(tiers.size());
    for (const ResumeAnalysisTierApiModel& tier : tiers)
        config.tiers.append(ResumeAnalysisTier{.id = tier.id});
    return config;
}

QString ResumeAnalysisConfigApiModel::toString() const
{
    return textForm("ResumeAnalysisConfigApiModel", {{"tiers", describe(tiers)}});
}

size_t qHash(const ResumeAnalysisTierApiModel& tier, size_t seed) noexcept
{
    return qHashMulti(seed, tier.id, tier.label);
}

size_t qHash(const ResumeAnalysisConfigApiModel& config, size_t seed) noexcept
{
    // Order counts, as it does for operator==: the same tiers rearranged are a different config.
    return qHashRange(config.tiers.cbegin(), config.tiers.cend(), seed);
}

} // namespace vantoro
