#pragma once

#include "data/services/api/model/jd_analysis/jd_analysis_report_api_model.h"
#include "domain/models/jd_analysis/jd_analysis_report.h"
#include "support/fake_jd_analysis_service.h"

#include <gtest/gtest.h>

namespace vantoro::test {

// A report with one entry per section, each showing a case of its own: a capability section
// with evidence and an item, a question family with only a risk signal, a next step without
// actions.
inline JdAnalysisReport sampleJdReport()
{
    return JdAnalysisReport{
        .hero = {.title = u"Data engineer"_qs, .subtitle = u"Scale first"_qs},
        .validationPoints = {{.title = u"V"_qs, .summary = u"v-body"_qs, .evidence = {u"e1"_qs}}},
        .capabilityMap = {{.title = u"C"_qs,
                           .summary = u"c-body"_qs,
                           .items = {{.name = u"Communication"_qs, .signal = u"Clear"_qs}},
                           .evidence = {u"c1"_qs, u"c2"_qs}}},
        .questionFamilies = {{.title = u"Q"_qs,
                              .summary = u"q-body"_qs,
                              .possibleQuestions = {u"Why?"_qs},
                              .goodSignal = u""_qs,
                              .riskSignal = u"vague"_qs}},
        .preparationCases = {{.title = u"P"_qs, .why = u"p-why"_qs, .proofPoints = {u"p1"_qs, u"p2"_qs}}},
        .limits = {{.title = u"L"_qs, .description = u"l-body"_qs}},
        .nextStep = {.title = u"N"_qs, .description = u"n-body"_qs, .primaryAction = u""_qs, .secondaryAction = u""_qs},
    };
}

// The report the fake service makes of a job description, as the app reads it.
inline JdAnalysisReport serviceJdReport(const std::string& title, const std::string& jdText)
{
    const auto read = JdAnalysisReportApiModel::fromJson(FakeJdAnalysisService::reportFor(title, jdText));
    EXPECT_TRUE(read.ok());
    return read.ok() ? read.value().toDomain() : JdAnalysisReport{};
}

} // namespace vantoro::test
