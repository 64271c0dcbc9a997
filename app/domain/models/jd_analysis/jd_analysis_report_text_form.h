/*
 * Lays out the text of a report and its parts once for several families of models. A model's
 * toString() passes its type name and itself to the matching template, which pairs fixed keys with
 * the member texts and gives them to textForm. Lists go through describe(), single nested parts
 * through their own toString(). The templates demand no base class, only members of the expected
 * names, so a model lacking one fails to compile where its toString() uses the template.
 */
#pragma once

#include "utils/describe.h"
#include "utils/text_form.h"

// The text forms of the report's parts, one per part, for the domain models and the reply
// models alike: they share their members and differ only in the name they go by.
namespace vantoro::jd_analysis_text_form {

// The keys are literals of their own: renaming a member changes the expression beside the key,
// while the printed key stays as it is.
template<typename Hero>
[[nodiscard]] QString hero(const char* name, const Hero& value)
{
    return textForm(name, {{"title", value.title}, {"subtitle", value.subtitle}});
}

template<typename Point>
[[nodiscard]] QString validationPoint(const char* name, const Point& value)
{
    return textForm(name, {{"title", value.title}, {"summary", value.summary}, {"evidence", describe(value.evidence)}});
}

template<typename Item>
[[nodiscard]] QString capabilityItem(const char* name, const Item& value)
{
    // Two names meet here: the parameter is the type's name for the whole form, while value.name
    // is the item's own text.
    return textForm(
        name,
        {{"name", value.name}, {"signal", value.signal}, {"why", value.why}, {"evidence", describe(value.evidence)}});
}

template<typename Section>
[[nodiscard]] QString capabilitySection(const char* name, const Section& value)
{
    // The items are parts themselves, not strings, so describe() has to support the element type
    // of whichever model is passed in.
    return textForm(name,
                    {{"title", value.title},
                     {"summary", value.summary},
                     {"items", describe(value.items)},
                     {"evidence", describe(value.evidence)}});
}

template<typename Family>
[[nodiscard]] QString questionFamily(const char* name, const Family& value)
{
    // The keys follow the member order of the domain struct, which keeps the text easy to match to
    // the declaration.
    return textForm(name,
                    {{"priority", value.priority},
                     {"title", value.title},
                     {"summary", value.summary},
                     {"possibleQuestions", describe(value.possibleQuestions)},
                     {"evidence", describe(value.evidence)},
                     {"goodSignal", value.goodSignal},
                     {"riskSignal", value.riskSignal}});
}

template<typename Case>
[[nodiscard]] QString preparationCase(const char* name, const Case& value)
{
    // Both lists are described separately, so proof points and evidence stay apart in the text.
    return textForm(name,
                    {{"title", value.title},
                     {"why", value.why},
                     {"proofPoints", describe(value.proofPoints)},
                     {"evidence", describe(value.evidence)}});
}

template<typename Limit>
[[nodiscard]] QString limit(const char* name, const Limit& value)
{
    return textForm(name, {{"title", value.title}, {"description", value.description}});
}

template<typename Step>
[[nodiscard]] QString nextStep(const char* name, const Step& value)
{
    // Both actions are printed even when empty; no member is left out for lack of a value.
    return textForm(name,
                    {{"title", value.title},
                     {"description", value.description},
                     {"primaryAction", value.primaryAction},
                     {"secondaryAction", value.secondaryAction}});
}

template<typename Report>
[[nodiscard]] QString report(const char* name, const Report& value)
{
    // Nested parts write their own type names. Called for JdAnalysisReport, the hero appears as a
    // JdAnalysisHero, whatever name was passed for the report.
    return textForm(name,
                    {{"hero", value.hero.toString()},
                     {"validationPoints", describe(value.validationPoints)},
                     {"capabilityMap", describe(value.capabilityMap)},
                     {"questionFamilies", describe(value.questionFamilies)},
                     {"preparationCases", describe(value.preparationCases)},
                     {"limits", describe(value.limits)},
                     {"nextStep", value.nextStep.toString()}});
}

} // namespace vantoro::jd_analysis_text_form
