/*
 * Prints a model tier and picks one from the catalog. The choice falls back step by step from the
 * requested id to the service's default, then to a marked tier, then to the first in the list.
 */
#include "domain/models/interview/interview_model_tier.h"

#include <algorithm>

namespace vantoro {

namespace {

// The predicate gets the tier itself, so the list must hold no null pointers.
template<typename Predicate>
SharedInterviewModelTier firstTier(const QList<SharedInterviewModelTier>& tiers, Predicate predicate)
{
    const auto it = std::find_if(tiers.cbegin(), tiers.cend(),
                                 [&](const SharedInterviewModelTier& tier) { return predicate(*tier); });
    return it == tiers.cend() ? nullptr : *it;
}

} // namespace

QString InterviewModelTier::toString() const
{
    return u"InterviewModelTier(id: "_qs + id + u", label: "_qs + label + u", shortLabel: "_qs + shortLabel
        + u", description: "_qs + description + u", order: "_qs + QString::number(order) + u", isDefault: "_qs
        + (isDefault ? u"true"_qs : u"false"_qs) + u')';
}

SharedInterviewModelTier InterviewModelTierCatalog::defaultTier() const
{
    if (auto named = firstTier(tiers, [this](const InterviewModelTier& tier) { return tier.id == defaultTierId; }))
        return named;
    // The marks count only when `defaultTierId` names no tier in the list.
    if (auto marked = firstTier(tiers, [](const InterviewModelTier& tier) { return tier.isDefault; }))
        return marked;
    return tiers.isEmpty() ? nullptr : tiers.first();
}

SharedInterviewModelTier InterviewModelTierCatalog::tierForId(const std::optional<QString>& id) const
{
    if (!id || id->isEmpty())
        return defaultTier();
    // With tiers `a` and `b` and `b` as default, asking for `a` gives `a` and asking for `x` gives
    // `b`.
    if (auto found = firstTier(tiers, [&id](const InterviewModelTier& tier) { return tier.id == *id; }))
        return found;
    return defaultTier();
}

} // namespace vantoro
