/*
 * Matches the tiers in the service's config against a fixed table of known ids, and returns one
 * option per match with its display tier and expected duration.
 */
#include "resume_analysis_tier_option.h"

#include <QHash>

namespace vantoro {

QList<ResumeAnalysisTierOption> resumeAnalysisTierOptions(const ResumeAnalysisConfig& config)
{
    struct Known {
        QStringView id;
        ResumeAnalysisDisplayTier displayTier;
        std::chrono::seconds expectedDuration;
    };
    // The order here is the order of the result, whatever the config's order: a config listing
    // best, then general, gives standard with 30 seconds, then precision with 600.
    static constexpr Known kKnown[] = {
        {u"general", ResumeAnalysisDisplayTier::standard, std::chrono::seconds(30)},
        {u"good", ResumeAnalysisDisplayTier::deep, std::chrono::seconds(180)},
        {u"best", ResumeAnalysisDisplayTier::precision, std::chrono::seconds(600)},
    };

    // A repeated id: the later entry wins.
    QHash<QString, ResumeAnalysisTier> byId;
    for (const ResumeAnalysisTier& tier : config.tiers)
        byId.insert(tier.id, tier);

    QList<ResumeAnalysisTierOption> options;
    for (const Known& known : kKnown) {
        const auto found = byId.constFind(known.id.toString());
        if (found != byId.constEnd())
            options.append({known.displayTier, *found, known.expectedDuration});
    }
    return options;
}

} // namespace vantoro
