#include "data/services/api/model/resume_analysis/resume_analysis_report_api_model.h"

#include "utils/exception.h"
#include "utils/logging.h"
#include "utils/text_form.h"

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcReport, "ResumeAnalysisReport")

template<typename T>
Json jsonList(const QList<T>& items)
{
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(item.toJson());
    return list;
}

template<typename T>
auto domainList(const QList<T>& items)
{
    QList<decltype(std::declval<T>().toDomain())> domain;
    domain.reserve(items.size());
    for (const T& item : items)
        domain.append(item.toDomain());
    return domain;
}

template<typename T>
QString listText(const QList<T>& items)
{
    QStringList texts;
    for (const T& item : items)
        texts.append(item.toString());
    // Gives "[a, b]" for two items and "[]" for none.
    return u'[' + texts.join(u", "_qs) + u']';
}

template<typename T>
size_t hashList(const QList<T>& items, size_t seed)
{
    // Each item's hash seeds the next, so order counts. An empty list returns the seed unchanged.
    for (const T& item : items)
        seed = qHash(item, seed);
    return seed;
}

} // namespace

Result<ResumeAnalysisReportApiModel> ResumeAnalysisReportApiModel::fromJson(const Json& json)
{
    ResumeAnalysisJsonReader reader(json, u"ResumeAnalysisReportApiModel"_qs);
    ResumeAnalysisReportApiModel report;
    // A null pointer means the reader has already recorded the failure. The hero then keeps its
    // defaults, which finish never lets out.
    if (const Json* hero = reader.requiredObject("hero"))
        report.hero = ResumeAnalysisHeroApiModel::fromJson(*hero).value();
    // A missing list is an empty one, but an object in it that fails to read fails the report.
    // Reading continues after a failure, and since the first one is kept, the order of these lines
    // decides which is named.
    report.realityCheck = reader.modelList<ResumeAnalysisRealityCheckItemApiModel>(reader.member("reality_check"));
    report.probeMap = reader.modelList<ResumeAnalysisProbeMapItemApiModel>(reader.member("probe_map"));
    report.strongCards = reader.modelList<ResumeAnalysisStrongCardApiModel>(reader.member("strong_cards"));
    report.consistencyFlags
        = reader.modelList<ResumeAnalysisConsistencyFlagApiModel>(reader.member("consistency_flags"));
    report.limits = reader.modelList<ResumeAnalysisLimitApiModel>(reader.member("limits"));
    if (const Json* nextStep = reader.requiredObject("next_step"))
        report.nextStep = ResumeAnalysisNextStepApiModel::fromJson(*nextStep).value();
    return reader.finish(std::move(report));
}

std::optional<ResumeAnalysisReportApiModel> resumeAnalysisReportFromJson(const Json& value)
{
    // A missing or null member ends here without a log line, as an attempt with no report yet is
    // nothing unusual.
    if (!value.is_object())
        return std::nullopt;
    // With "hero" missing, for example, this holds the failure "Expected hero to be an object"; it
    // is logged and the attempt is read with no report.
    const Result<ResumeAnalysisReportApiModel> report = ResumeAnalysisReportApiModel::fromJson(value);
    if (const Error* error = report.error()) {
        // The message names a member, never the report's text.
        const auto* format = dynamic_cast<const FormatException*>(error->error.get());
        // The cast gives null for any other kind of error, which is then logged through its own
        // toString.
        qCDebug(lcReport) << "Report left out:" << (format ? format->message() : error->error->toString());
        return std::nullopt;
    }
    return report.value();
}

Json ResumeAnalysisReportApiModel::toJson() const
{
    // An empty list is written as an empty array, not as null or a missing member.
    return Json{{"hero", hero.toJson()},
                {"reality_check", jsonList(realityCheck)},
                {"probe_map", jsonList(probeMap)},
                {"strong_cards", jsonList(strongCards)},
                {"consistency_flags", jsonList(consistencyFlags)},
                {"limits", jsonList(limits)},
                {"next_step", nextStep.toJson()}};
}

QString ResumeAnalysisReportApiModel::toString() const
{
    return textForm("ResumeAnalysisReportApiModel",
                    {{"hero", hero.toString()},
                     {"realityCheck", listText(realityCheck)},
                     {"probeMap", listText(probeMap)},
                     {"strongCards", listText(strongCards)},
                     {"consistencyFlags", listText(consistencyFlags)},
                     {"limits", listText(limits)},
                     {"nextStep", nextStep.toString()}});
}

ResumeAnalysisReport ResumeAnalysisReportApiModel::toDomain() const
{
    return ResumeAnalysisReport{.hero = hero.toDomain(),
                                .realityCheck = domainList(realityCheck),
                                .probeMap = domainList(probeMap),
                                .strongCards = domainList(strongCards),
                                .consistencyFlags = domainList(consistencyFlags),
                                .limits = domainList(limits),
                                .nextStep = nextStep.toDomain()};
}

size_t qHash(const ResumeAnalysisReportApiModel& report, size_t seed) noexcept
{
    // The seed runs through the parts in the order they are declared, so every part that
    // operator== compares affects the result. A part added to the struct needs its own step in
    // this chain.
    seed = qHash(report.hero, seed);
    seed = hashList(report.realityCheck, seed);
    seed = hashList(report.probeMap, seed);
    seed = hashList(report.strongCards, seed);
    seed = hashList(report.consistencyFlags, seed);
    seed = hashList(report.limits, seed);
    return qHash(report.nextStep, seed);
}

} // namespace vantoro
