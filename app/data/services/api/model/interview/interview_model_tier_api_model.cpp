/*
 * Reads one model tier strictly: a member of the wrong kind fails the whole tier, while missing
 * ones fall back to defaults or to each other.
 */
#include "data/services/api/model/interview/interview_model_tier_api_model.h"

#include "utils/json_object_reader.h"

namespace vantoro {

namespace {

constexpr auto kTypeName = u"InterviewModelTierApiModel";

} // namespace

Result<InterviewModelTierApiModel> InterviewModelTierApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, QString::fromUtf16(kTypeName));
    // A tier counts as enabled unless the service says otherwise, but is the default only when
    // told so.
    bool enabled = true;
    bool isDefault = false;
    // The object reader has no boolean member; a flag of another kind fails like any member.
    for (const auto& [key, flag] : {std::pair{"enabled", &enabled}, std::pair{"is_default", &isDefault}}) {
        const Json* value = reader.present(key);
        if (!value)
            continue;
        if (!value->is_boolean()) {
            // Returns at once, before the texts are read, so a bad flag is the failure reported.
            return Error{makeFailure<FormatException>(u"Expected a boolean at \""_qs + QString::fromUtf8(key) + u'"',
                                                      QString::fromUtf16(kTypeName))};
        }
        *flag = value->get<bool>();
    }
    // The order matters, as each text is the fallback of the next: with only "id": "pro", both
    // labels become "pro"; with "label": "Pro" added, the short label is "Pro".
    QString id = reader.text("id");
    QString label = reader.text("label", id);
    QString shortLabel = reader.text("short_label", label);
    InterviewModelTierApiModel tier{
        .id = std::move(id),
        .label = std::move(label),
        .shortLabel = std::move(shortLabel),
        .description = reader.text("description"),
        .enabled = enabled,
        .order = reader.optionalInteger("order").value_or(0),
        .isDefault = isDefault,
    };
    return reader.finish(std::move(tier));
}

} // namespace vantoro
