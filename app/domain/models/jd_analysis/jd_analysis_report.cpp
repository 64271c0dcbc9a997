/*
 * Gives the analysis report and its parts their text forms and hashes. Each toString() only
 * supplies its type's name; the layout comes from the shared templates in jd_analysis_text_form.
 * Hashing works from the parts upwards: a part mixes its own members, a list mixes its elements'
 * hashes, and the report threads one seed through all of them. The members hashed must stay among
 * those that operator== compares, or equal reports could hash differently.
 */
#include "domain/models/jd_analysis/jd_analysis_report.h"

#include "domain/models/jd_analysis/jd_analysis_report_text_form.h"

namespace vantoro {

namespace {

// Folds the elements' hashes into the seed in list order, using the qHash overload of each element
// type. An empty list gives the seed back unchanged.
template<typename T>
size_t hashReportList(const QList<T>& items, size_t seed)
{
    return qHashRange(items.cbegin(), items.cend(), seed);
}

} // namespace

QString JdAnalysisHero::toString() const
{
    return jd_analysis_text_form::hero("JdAnalysisHero", *this);
}

QString JdAnalysisValidationPoint::toString() const
{
    return jd_analysis_text_form::validationPoint("JdAnalysisValidationPoint", *this);
}

QString JdAnalysisCapabilityItem::toString() const
{
    return jd_analysis_text_form::capabilityItem("JdAnalysisCapabilityItem", *this);
}

QString JdAnalysisCapabilitySection::toString() const
{
    return jd_analysis_text_form::capabilitySection("JdAnalysisCapabilitySection", *this);
}

QString JdAnalysisQuestionFamily::toString() const
{
    return jd_analysis_text_form::questionFamily("JdAnalysisQuestionFamily", *this);
}

QString JdAnalysisPreparationCase::toString() const
{
    return jd_analysis_text_form::preparationCase("JdAnalysisPreparationCase", *this);
}

QString JdAnalysisLimit::toString() const
{
    return jd_analysis_text_form::limit("JdAnalysisLimit", *this);
}

QString JdAnalysisNextStep::toString() const
{
    return jd_analysis_text_form::nextStep("JdAnalysisNextStep", *this);
}

QString JdAnalysisReport::toString() const
{
    return jd_analysis_text_form::report("JdAnalysisReport", *this);
}

size_t qHash(const JdAnalysisHero& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.subtitle);
}

size_t qHash(const JdAnalysisValidationPoint& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.summary, value.evidence);
}

size_t qHash(const JdAnalysisCapabilityItem& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.name, value.signal, value.why, value.evidence);
}

size_t qHash(const JdAnalysisCapabilitySection& value, size_t seed) noexcept
{
    // The section's own texts are hashed first and seed the fold over its items. This differs from
    // the declaration order, which does no harm as long as every section is hashed the same way.
    return hashReportList(value.items, qHashMulti(seed, value.title, value.summary, value.evidence));
}

size_t qHash(const JdAnalysisQuestionFamily& value, size_t seed) noexcept
{
    // All seven members take part, the priority text included, because equality compares it as
    // well.
    return qHashMulti(seed, value.priority, value.title, value.summary, value.possibleQuestions, value.evidence,
                      value.goodSignal, value.riskSignal);
}

size_t qHash(const JdAnalysisPreparationCase& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.why, value.proofPoints, value.evidence);
}

size_t qHash(const JdAnalysisLimit& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.description);
}

size_t qHash(const JdAnalysisNextStep& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.description, value.primaryAction, value.secondaryAction);
}

size_t qHash(const JdAnalysisReport& value, size_t seed) noexcept
{
    // Each result seeds the next call, so no part is lost. With all five lists empty, the seed
    // from the hero reaches nextStep unchanged, and the result is nextStep's hash seeded with the
    // hero's.
    seed = qHash(value.hero, seed);
    seed = hashReportList(value.validationPoints, seed);
    seed = hashReportList(value.capabilityMap, seed);
    seed = hashReportList(value.questionFamilies, seed);
    seed = hashReportList(value.preparationCases, seed);
    seed = hashReportList(value.limits, seed);
    return qHash(value.nextStep, seed);
}

} // namespace vantoro
