/*
 * Converts the analysis report and its nested records between JSON, wire records and domain types.
 * Reading goes from the outside in: the report asks its reader for objects and lists, and each
 * element is built by its own fromJson, so an error deep inside travels up to the report.
 * jdAnalysisReportFromJson is where that error stops and becomes an empty optional. Writing,
 * domain conversion and hashing follow the same nesting, with list helpers calling the matching
 * method on each element.
 */
#include "data/services/api/model/jd_analysis/jd_analysis_report_api_model.h"

#include "data/services/api/model/jd_analysis/jd_analysis_wire_text.h"
#include "domain/models/jd_analysis/jd_analysis_report_text_form.h"
#include "utils/exception.h"
#include "utils/json_object_reader.h"
#include "utils/logging.h"

namespace vantoro {

namespace {

// Category for the debug line written when a report is left out.
VANTORO_LOGGING_CATEGORY(lcJdReport, "JdAnalysisReport")

std::string jdWireUtf8(const QString& text)
{
    // toStdString encodes as UTF-8, the encoding the JSON library expects in its strings.
    return text.toStdString();
}

template<typename T>
size_t hashWireList(const QList<T>& items, size_t seed)
{
    // Continues from the given seed, so calls can be chained. An empty list returns the seed
    // unchanged, and the order of the elements counts.
    return qHashRange(items.cbegin(), items.cend(), seed);
}

} // namespace

Result<JdAnalysisHeroApiModel> JdAnalysisHeroApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisHeroApiModel"_qs);
    // Both texts are read with text and not requiredText, in contrast to the report, which
    // requires the hero object itself.
    return reader.finish(JdAnalysisHeroApiModel{.title = reader.text("title"), .subtitle = reader.text("subtitle")});
}

Result<JdAnalysisValidationPointApiModel> JdAnalysisValidationPointApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisValidationPointApiModel"_qs);
    // The evidence list is read through the same reader as the texts, before finish gives its
    // verdict on the whole point.
    return reader.finish(JdAnalysisValidationPointApiModel{.title = reader.text("title"),
                                                           .summary = reader.text("summary"),
                                                           .evidence = jdAnalysisTextList(reader, "evidence")});
}

Result<JdAnalysisCapabilityItemApiModel> JdAnalysisCapabilityItemApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisCapabilityItemApiModel"_qs);
    // Wire names and member names agree here, so a renamed member needs its string left alone.
    return reader.finish(JdAnalysisCapabilityItemApiModel{.name = reader.text("name"),
                                                          .signal = reader.text("signal"),
                                                          .why = reader.text("why"),
                                                          .evidence = jdAnalysisTextList(reader, "evidence")});
}

Result<JdAnalysisCapabilitySectionApiModel> JdAnalysisCapabilitySectionApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisCapabilitySectionApiModel"_qs);
    // The one record below the report with a list of records inside it: an item that fails to read
    // fails its section, and with it the report. Missing items become an empty list.
    return reader.finish(JdAnalysisCapabilitySectionApiModel{
        .title = reader.text("title"),
        .summary = reader.text("summary"),
        .items = reader.optionalList<JdAnalysisCapabilityItemApiModel>("items").value_or(
            QList<JdAnalysisCapabilityItemApiModel>()),
        .evidence = jdAnalysisTextList(reader, "evidence"),
    });
}

Result<JdAnalysisQuestionFamilyApiModel> JdAnalysisQuestionFamilyApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisQuestionFamilyApiModel"_qs);
    // The wire uses snake case where the members use camel case; the pairs here must match those
    // in toJson or a written family would not read back. The priority stays a plain text and is
    // not checked against a set of words.
    return reader.finish(JdAnalysisQuestionFamilyApiModel{
        .priority = reader.text("priority"),
        .title = reader.text("title"),
        .summary = reader.text("summary"),
        .possibleQuestions = jdAnalysisTextList(reader, "possible_questions"),
        .evidence = jdAnalysisTextList(reader, "evidence"),
        .goodSignal = reader.text("good_signal"),
        .riskSignal = reader.text("risk_signal"),
    });
}

Result<JdAnalysisPreparationCaseApiModel> JdAnalysisPreparationCaseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisPreparationCaseApiModel"_qs);
    // Two separate text lists, told apart only by their keys; each is read on its own.
    return reader.finish(JdAnalysisPreparationCaseApiModel{
        .title = reader.text("title"),
        .why = reader.text("why"),
        .proofPoints = jdAnalysisTextList(reader, "proof_points"),
        .evidence = jdAnalysisTextList(reader, "evidence"),
    });
}

Result<JdAnalysisLimitApiModel> JdAnalysisLimitApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisLimitApiModel"_qs);
    return reader.finish(
        JdAnalysisLimitApiModel{.title = reader.text("title"), .description = reader.text("description")});
}

Result<JdAnalysisNextStepApiModel> JdAnalysisNextStepApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"JdAnalysisNextStepApiModel"_qs);
    // Actions are carried as texts without being interpreted at this level.
    return reader.finish(JdAnalysisNextStepApiModel{
        .title = reader.text("title"),
        .description = reader.text("description"),
        .primaryAction = reader.text("primary_action"),
        .secondaryAction = reader.text("secondary_action"),
    });
}

Result<JdAnalysisReportApiModel> JdAnalysisReportApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    // Only the hero and the next step are required. The five lists may be missing and are then
    // empty, so a report holding just those two objects still reads.
    return reader.finish(JdAnalysisReportApiModel{
        .hero = reader.requiredObject<JdAnalysisHeroApiModel>("hero"),
        .validationPoints = reader.optionalList<JdAnalysisValidationPointApiModel>("validation_points")
                                .value_or(QList<JdAnalysisValidationPointApiModel>()),
        .capabilityMap = reader.optionalList<JdAnalysisCapabilitySectionApiModel>("capability_map")
                             .value_or(QList<JdAnalysisCapabilitySectionApiModel>()),
        .questionFamilies = reader.optionalList<JdAnalysisQuestionFamilyApiModel>("question_families")
                                .value_or(QList<JdAnalysisQuestionFamilyApiModel>()),
        .preparationCases = reader.optionalList<JdAnalysisPreparationCaseApiModel>("preparation_cases")
                                .value_or(QList<JdAnalysisPreparationCaseApiModel>()),
        .limits = reader.optionalList<JdAnalysisLimitApiModel>("limits").value_or(QList<JdAnalysisLimitApiModel>()),
        .nextStep = reader.requiredObject<JdAnalysisNextStepApiModel>("next_step"),
    });
}

// Lets the attempt detail survive a bad report. For example, a report object without "next_step"
// fails in fromJson, gives nullopt here, and the detail around it is still returned with its id
// and status.
std::optional<JdAnalysisReportApiModel> jdAnalysisReportFromJson(const Json* value)
{
    // Covers a missing member, passed as a null pointer, and values such as null, a text or an
    // array. These are dropped without a log line, unlike an object that fails to read.
    if (!value || !value->is_object())
        return std::nullopt;
    const Result<JdAnalysisReportApiModel> report = JdAnalysisReportApiModel::fromJson(*value);
    // error() points into the result, so the result has to outlive the log line below.
    if (const Error* error = report.error()) {
        // The failure names a member and its record, never the report's text.
        qCDebug(lcJdReport) << "Report left out:" << error->error->toString();
        return std::nullopt;
    }
    // Reached only without an error, which value() relies on.
    return report.value();
}

Json JdAnalysisHeroApiModel::toJson() const
{
    // Empty texts are written as "" and not left out, which holds for the records below as well.
    return Json{{"title", jdWireUtf8(title)}, {"subtitle", jdWireUtf8(subtitle)}};
}

Json JdAnalysisValidationPointApiModel::toJson() const
{
    // The list helper turns the evidence into a JSON value of its own, nested under its key.
    return Json{
        {"title", jdWireUtf8(title)}, {"summary", jdWireUtf8(summary)}, {"evidence", jdAnalysisTextListJson(evidence)}};
}

Json JdAnalysisCapabilityItemApiModel::toJson() const
{
    return Json{{"name", jdWireUtf8(name)},
                {"signal", jdWireUtf8(signal)},
                {"why", jdWireUtf8(why)},
                {"evidence", jdAnalysisTextListJson(evidence)}};
}

Json JdAnalysisCapabilitySectionApiModel::toJson() const
{
    // Items are written through their own toJson, so a change to an item's wire form needs no
    // change here.
    return Json{{"title", jdWireUtf8(title)},
                {"summary", jdWireUtf8(summary)},
                {"items", jdAnalysisModelListJson(items)},
                {"evidence", jdAnalysisTextListJson(evidence)}};
}

Json JdAnalysisQuestionFamilyApiModel::toJson() const
{
    // Has to list the same seven keys that fromJson reads; a key misspelt on one side would go
    // unnoticed by the compiler.
    return Json{{"priority", jdWireUtf8(priority)},
                {"title", jdWireUtf8(title)},
                {"summary", jdWireUtf8(summary)},
                {"possible_questions", jdAnalysisTextListJson(possibleQuestions)},
                {"evidence", jdAnalysisTextListJson(evidence)},
                {"good_signal", jdWireUtf8(goodSignal)},
                {"risk_signal", jdWireUtf8(riskSignal)}};
}

Json JdAnalysisPreparationCaseApiModel::toJson() const
{
    return Json{{"title", jdWireUtf8(title)},
                {"why", jdWireUtf8(why)},
                {"proof_points", jdAnalysisTextListJson(proofPoints)},
                {"evidence", jdAnalysisTextListJson(evidence)}};
}

Json JdAnalysisLimitApiModel::toJson() const
{
    return Json{{"title", jdWireUtf8(title)}, {"description", jdWireUtf8(description)}};
}

Json JdAnalysisNextStepApiModel::toJson() const
{
    // The two action keys are the snake case forms that fromJson asks for.
    return Json{{"title", jdWireUtf8(title)},
                {"description", jdWireUtf8(description)},
                {"primary_action", jdWireUtf8(primaryAction)},
                {"secondary_action", jdWireUtf8(secondaryAction)}};
}

Json JdAnalysisReportApiModel::toJson() const
{
    // Single objects call toJson directly while lists go through the helper. All seven members are
    // written, empty lists included, so the required hero and next step are there when the result
    // is read again.
    return Json{{"hero", hero.toJson()},
                {"validation_points", jdAnalysisModelListJson(validationPoints)},
                {"capability_map", jdAnalysisModelListJson(capabilityMap)},
                {"question_families", jdAnalysisModelListJson(questionFamilies)},
                {"preparation_cases", jdAnalysisModelListJson(preparationCases)},
                {"limits", jdAnalysisModelListJson(limits)},
                {"next_step", nextStep.toJson()}};
}

JdAnalysisHero JdAnalysisHeroApiModel::toDomain() const
{
    // Qt's texts and lists are implicitly shared, so these member copies do not duplicate the
    // characters.
    return {.title = title, .subtitle = subtitle};
}

JdAnalysisValidationPoint JdAnalysisValidationPointApiModel::toDomain() const
{
    return {.title = title, .summary = summary, .evidence = evidence};
}

JdAnalysisCapabilityItem JdAnalysisCapabilityItemApiModel::toDomain() const
{
    return {.name = name, .signal = signal, .why = why, .evidence = evidence};
}

JdAnalysisCapabilitySection JdAnalysisCapabilitySectionApiModel::toDomain() const
{
    // Items need converting because their domain type differs; the evidence is a list of plain
    // texts and passes as it is.
    return {.title = title, .summary = summary, .items = jdAnalysisDomainList(items), .evidence = evidence};
}

JdAnalysisQuestionFamily JdAnalysisQuestionFamilyApiModel::toDomain() const
{
    // Designated initializers must follow the declaration order of the domain type, so reordering
    // its members breaks the build here.
    return {.priority = priority,
            .title = title,
            .summary = summary,
            .possibleQuestions = possibleQuestions,
            .evidence = evidence,
            .goodSignal = goodSignal,
            .riskSignal = riskSignal};
}

JdAnalysisPreparationCase JdAnalysisPreparationCaseApiModel::toDomain() const
{
    return {.title = title, .why = why, .proofPoints = proofPoints, .evidence = evidence};
}

JdAnalysisLimit JdAnalysisLimitApiModel::toDomain() const
{
    return {.title = title, .description = description};
}

JdAnalysisNextStep JdAnalysisNextStepApiModel::toDomain() const
{
    return {
        .title = title, .description = description, .primaryAction = primaryAction, .secondaryAction = secondaryAction};
}

JdAnalysisReport JdAnalysisReportApiModel::toDomain() const
{
    // Converts top down and has no failure path: what could go wrong was already settled in
    // fromJson.
    return {.hero = hero.toDomain(),
            .validationPoints = jdAnalysisDomainList(validationPoints),
            .capabilityMap = jdAnalysisDomainList(capabilityMap),
            .questionFamilies = jdAnalysisDomainList(questionFamilies),
            .preparationCases = jdAnalysisDomainList(preparationCases),
            .limits = jdAnalysisDomainList(limits),
            .nextStep = nextStep.toDomain()};
}

QString JdAnalysisHeroApiModel::toString() const
{
    // The layout comes from jd_analysis_text_form, which is given the record and the label to
    // print; the same holds for the toString methods that follow.
    return jd_analysis_text_form::hero("JdAnalysisHeroApiModel", *this);
}

QString JdAnalysisValidationPointApiModel::toString() const
{
    return jd_analysis_text_form::validationPoint("JdAnalysisValidationPointApiModel", *this);
}

QString JdAnalysisCapabilityItemApiModel::toString() const
{
    return jd_analysis_text_form::capabilityItem("JdAnalysisCapabilityItemApiModel", *this);
}

QString JdAnalysisCapabilitySectionApiModel::toString() const
{
    // The label has to be passed as a text because the helper is not a member of the record.
    return jd_analysis_text_form::capabilitySection("JdAnalysisCapabilitySectionApiModel", *this);
}

QString JdAnalysisQuestionFamilyApiModel::toString() const
{
    return jd_analysis_text_form::questionFamily("JdAnalysisQuestionFamilyApiModel", *this);
}

QString JdAnalysisPreparationCaseApiModel::toString() const
{
    return jd_analysis_text_form::preparationCase("JdAnalysisPreparationCaseApiModel", *this);
}

QString JdAnalysisLimitApiModel::toString() const
{
    return jd_analysis_text_form::limit("JdAnalysisLimitApiModel", *this);
}

QString JdAnalysisNextStepApiModel::toString() const
{
    return jd_analysis_text_form::nextStep("JdAnalysisNextStepApiModel", *this);
}

QString JdAnalysisReportApiModel::toString() const
{
    // Prints the full report content, in contrast to the debug line above, which prints only a
    // read failure.
    return jd_analysis_text_form::report("JdAnalysisReportApiModel", *this);
}

size_t qHash(const JdAnalysisHeroApiModel& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.subtitle);
}

size_t qHash(const JdAnalysisValidationPointApiModel& value, size_t seed) noexcept
{
    // Evidence can go straight into qHashMulti because Qt hashes a list of strings itself.
    return qHashMulti(seed, value.title, value.summary, value.evidence);
}

size_t qHash(const JdAnalysisCapabilityItemApiModel& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.name, value.signal, value.why, value.evidence);
}

size_t qHash(const JdAnalysisCapabilitySectionApiModel& value, size_t seed) noexcept
{
    // The inner call runs first and hashes the section's own members; its result then seeds the
    // items. Two sections with equal texts but different items therefore get different hashes,
    // apart from chance collisions.
    return hashWireList(value.items, qHashMulti(seed, value.title, value.summary, value.evidence));
}

size_t qHash(const JdAnalysisQuestionFamilyApiModel& value, size_t seed) noexcept
{
    // Argument order counts: swapping the good and the risk signal normally changes the hash, as
    // it changes equality.
    return qHashMulti(seed, value.priority, value.title, value.summary, value.possibleQuestions, value.evidence,
                      value.goodSignal, value.riskSignal);
}

size_t qHash(const JdAnalysisPreparationCaseApiModel& value, size_t seed) noexcept
{
    // The two text lists are separate arguments, so a text moved from one to the other is normally
    // seen.
    return qHashMulti(seed, value.title, value.why, value.proofPoints, value.evidence);
}

size_t qHash(const JdAnalysisLimitApiModel& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.description);
}

size_t qHash(const JdAnalysisNextStepApiModel& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.title, value.description, value.primaryAction, value.secondaryAction);
}

size_t qHash(const JdAnalysisReportApiModel& value, size_t seed) noexcept
{
    // Threads one seed through the seven members. Skipping one would still be valid hashing but
    // would let reports differing only there collide; adding something that operator== ignores
    // would break lookups, since equal reports must hash alike.
    seed = qHash(value.hero, seed);
    seed = hashWireList(value.validationPoints, seed);
    seed = hashWireList(value.capabilityMap, seed);
    seed = hashWireList(value.questionFamilies, seed);
    seed = hashWireList(value.preparationCases, seed);
    seed = hashWireList(value.limits, seed);
    // The last member closes the chain, and its result already contains everything hashed before
    // it.
    return qHash(value.nextStep, seed);
}

} // namespace vantoro
