#include "domain/models/jd_analysis/jd_analysis_report.h"

#include "utils/describe.h"
#include "utils/text_form.h"

namespace vantoro {

namespace {

template<typename T>
size_t hashReportList(const QList<T>& items, size_t seed)
{
    return qHashRange(items.cbegin(), items.cend(), seed);
}

} // namespace

QString JdAnalysisHero::toString() const
{
    return textForm("JdAnalysisHero", {{"title", title}, {"subtitle", subtitle}});
}

QString JdAnalysisValidationPoint::toString() const
{
    return textForm("JdAnalysisValidationPoint",
                    {{"title", title}, {"summary", summary}, {"evidence", describe(evidence)}});
}

QString JdAnalysisCapabilityItem::toString() const
{
    return textForm("JdAnalysisCapabilityItem",
                    {{"name", name}, {"signal", signal}, {"why", why}, {"evidence", describe(evidence)}});
}

QString JdAnalysisCapabilitySection::toString() const
{
    return textForm(
        "JdAnalysisCapabilitySection",
        {{"title", title}, {"summary", summary}, {"items", describe(items)}, {"evidence", describe(evidence)}});
}

QString JdAnalysisQuestionFamily::toString() const
{
    return textForm("JdAnalysisQuestionFamily",
                    {{"priority", priority},
                     {"title", title},
                     {"summary", summary},
                     {"possibleQuestions", describe(possibleQuestions)},
                     {"evidence", describe(evidence)},
                     {"goodSignal", goodSignal},
                     {"riskSignal", riskSignal}});
}

QString JdAnalysisPreparationCase::toString() const
{
    return textForm(
        "JdAnalysisPreparationCase",
        {{"title", title}, {"why", why}, {"proofPoints", describe(proofPoints)}, {"evidence", describe(evidence)}});
}

QString JdAnalysisLimit::toString() const
{
    return textForm("JdAnalysisLimit", {{"title", title}, {"description", description}});
}

QString JdAnalysisNextStep::toString() const
{
    return textForm("JdAnalysisNextStep",
                    {{"title", title},
                     {"description", description},
                     {"primaryAction", primaryAction},
                     {"secondaryAction", secondaryAction}});
}

QString JdAnalysisReport::toString() const
{
    return textForm("JdAnalysisReport",
                    {{"hero", hero.toString()},
                     {"validationPoints", describe(validationPoints)},
                     {"capabilityMap", describe(capabilityMap)},
                     {"questionFamilies", describe(questionFamilies)},
                     {"preparationCases", describe(preparationCases)},
                     {"limits", describe(limits)},
                     {"nextStep", nextStep.toString()}});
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
    return hashReportList(value.items, qHashMulti(seed, value.title, value.summary, value.evidence));
}

size_t qHash(const JdAnalysisQuestionFamily& value, size_t seed) noexcept
{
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
    seed = qHash(value.hero, seed);
    seed = hashReportList(value.validationPoints, seed);
    seed = hashReportList(value.capabilityMap, seed);
    seed = hashReportList(value.questionFamilies, seed);
    seed = hashReportList(value.preparationCases, seed);
    seed = hashReportList(value.limits, seed);
    return qHash(value.nextStep, seed);
}

} // namespace vantoro
