/*
 * Pins down how the loosely typed extra of a route becomes the typed arguments of a page. The
 * readers take a QVariant that may hold the typed value, a map or something unusable, and unusable
 * input leads to a default or an empty optional instead of an error. For JD analysis the
 * location's query is read as well and is weighed against the extra. Apart from the check of the
 * built locations, the tests are tables whose rows go through one reader, with a trace that tells
 * which row failed.
 */
#include "routing/jd_analysis_route_extra.h"
#include "support/printers.h"
#include "ui/core/navigation/copilot_route_extras.h"
#include "ui/core/navigation/interview_route_extra.h"

#include <QObject>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Mode = InterviewCopilotSessionMode;
using Compact = JdAnalysisCompactMode;

// The parameter type turns a braced list into a QVariantMap and the return wraps it in a QVariant,
// so one map can be nested as a value inside another.
QVariant extraMap(const QVariantMap& values)
{
    return values;
}

// Builds an expected value. Input that names no mode reads as singleStream, so the rows about the
// attachment or the resume id pass that mode here.
InterviewSettingsRouteExtra extra(Mode mode, std::optional<InterviewJdAttachment> attachment = std::nullopt,
                                  std::optional<QString> resumeId = std::nullopt)
{
    return InterviewSettingsRouteExtra{
        .interviewMode = mode, .pendingJdAttachment = std::move(attachment), .pendingResumeId = std::move(resumeId)};
}

TEST(InterviewSettingsRouteExtraTest, ReadsTypedExtrasAndMapsLeniently)
{
    // The outer spaces matter: the reader trims a resume id, so "  r1 " becomes "r1", but it hands
    // a title on unchanged. A title of nothing but spaces drops the attachment.
    const InterviewJdAttachment attachment{.attemptId = 7, .title = u"  Backend engineer "_qs};
    const InterviewSettingsRouteExtra typed = extra(Mode::doubleStream, attachment, u"r9"_qs);
    // The rows turn on exact types and keys. An attempt id has to be an integer: 7 is taken, while
    // the text "7" and the real 7.0 each drop the whole attachment. The camel-case key is looked
    // at first, so attemptId 8 beats attempt_id 7, but a null there counts as absent and 7 is
    // used. Mode texts are case-sensitive, and a number is not taken as a mode.
    const struct {
        const char* name;
        QVariant input;
        InterviewSettingsRouteExtra expected;
    } cases[] = {
        {"no extra", QVariant(), {}},
        {"a text", QVariant(u"doubleStream"_qs), {}},
        {"the typed extra", QVariant::fromValue(typed), typed},
        {"double stream and a snake-case resume id",
         extraMap({{u"interviewMode"_qs, u"doubleStream"_qs}, {u"pending_resume_id"_qs, u"  r1 "_qs}}),
         extra(Mode::doubleStream, std::nullopt, u"r1"_qs)},
        {"the typed mode", extraMap({{u"interviewMode"_qs, QVariant::fromValue(Mode::doubleStream)}}),
         extra(Mode::doubleStream)},
        {"another mode text", extraMap({{u"interviewMode"_qs, u"DoubleStream"_qs}}), {}},
        {"a mode index", extraMap({{u"interviewMode"_qs, 1}}), {}},
        {"snake-case attempt id, title kept with its spaces",
         extraMap({{u"pendingJdAttachment"_qs,
                    extraMap({{u"attempt_id"_qs, 7}, {u"title"_qs, u"  Backend engineer "_qs}})}}),
         extra(Mode::singleStream, attachment)},
        {"camel-case attempt id wins",
         extraMap({{u"pendingJdAttachment"_qs,
                    extraMap({{u"attemptId"_qs, 8}, {u"attempt_id"_qs, 7}, {u"title"_qs, u"T"_qs}})}}),
         extra(Mode::singleStream, InterviewJdAttachment{.attemptId = 8, .title = u"T"_qs})},
        {"null camel-case attempt id falls back",
         extraMap(
             {{u"pendingJdAttachment"_qs,
               extraMap(
                   {{u"attemptId"_qs, QVariant::fromValue(nullptr)}, {u"attempt_id"_qs, 7}, {u"title"_qs, u"T"_qs}})}}),
         extra(Mode::singleStream, InterviewJdAttachment{.attemptId = 7, .title = u"T"_qs})},
        {"a blank title",
         extraMap({{u"pendingJdAttachment"_qs, extraMap({{u"attempt_id"_qs, 7}, {u"title"_qs, u"   "_qs}})}}),
         {}},
        {"an attempt id given as text",
         extraMap({{u"pendingJdAttachment"_qs, extraMap({{u"attempt_id"_qs, u"7"_qs}, {u"title"_qs, u"T"_qs}})}}),
         {}},
        {"an attempt id given as a real",
         extraMap({{u"pendingJdAttachment"_qs, extraMap({{u"attempt_id"_qs, 7.0}, {u"title"_qs, u"T"_qs}})}}),
         {}},
        {"the typed attachment", extraMap({{u"pendingJdAttachment"_qs, QVariant::fromValue(attachment)}}),
         extra(Mode::singleStream, attachment)},
        {"a camel-case resume id wins",
         extraMap({{u"pendingResumeId"_qs, u"r2"_qs}, {u"pending_resume_id"_qs, u"r1"_qs}}),
         extra(Mode::singleStream, std::nullopt, u"r2"_qs)},
        {"a blank resume id", extraMap({{u"pendingResumeId"_qs, u"  "_qs}}), {}},
        {"a numeric resume id", extraMap({{u"pendingResumeId"_qs, 12}}), {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Whole extras are compared, so a row also proves that the fields it doesn't mention
        // stayed at their defaults.
        EXPECT_EQ(interviewSettingsRouteExtraFromExtra(testCase.input), testCase.expected);
    }
}

TEST(JdAnalysisRouteExtraTest, CompactModeFromTextsAndValues)
{
    // Two texts lead to create and two to detail. The match is exact, so "Create" and " detail"
    // with its leading space end at the dashboard, just like an unknown text. The number 2 isn't
    // read as an enum index; a mode that isn't text has to be the enum value itself.
    const struct {
        QVariant input;
        Compact expected;
    } cases[] = {
        {u"create"_qs, Compact::create},
        {u"new"_qs, Compact::create},
        {u"detail"_qs, Compact::detail},
        {u"report"_qs, Compact::detail},
        {u"Create"_qs, Compact::dashboard},
        {u" detail"_qs, Compact::dashboard},
        {u"dashboard"_qs, Compact::dashboard},
        {u"list"_qs, Compact::dashboard},
        {u"history"_qs, Compact::dashboard},
        {u""_qs, Compact::dashboard},
        {QVariant(), Compact::dashboard},
        {QVariant(2), Compact::dashboard},
        {QVariant::fromValue(Compact::detail), Compact::detail},
    };
    for (const auto& testCase : cases) {
        // These rows have no name, so the input serves as one. The empty text and the null variant
        // both trace as an empty string.
        SCOPED_TRACE(testCase.input.toString().toStdString());
        EXPECT_EQ(jdAnalysisCompactModeFromObject(testCase.input), testCase.expected);
    }
}

TEST(JdAnalysisRouteExtraTest, ExtraFromTypedValuesAndMaps)
{
    // Both fields differ from what unusable input gives, false and dashboard, so a row that equals
    // this value proves that both were read.
    const JdAnalysisRouteExtra picking{.pickForCurrentInterviewSettings = true, .compactMode = Compact::detail};
    // Picking needs a real boolean. QVariant::toBool would turn both the text "true" and the
    // number 1 into true, so the reader can't rely on that conversion alone. A refused flag
    // doesn't spoil the rest of the map: "new" beside it still gives create.
    const struct {
        const char* name;
        QVariant input;
        JdAnalysisRouteExtra expected;
    } cases[] = {
        {"no extra", QVariant(), {}},
        {"the typed extra", QVariant::fromValue(picking), picking},
        {"a map", extraMap({{u"pickForCurrentInterviewSettings"_qs, true}, {u"compactMode"_qs, u"report"_qs}}),
         picking},
        {"a pick flag that is not the boolean true",
         extraMap({{u"pickForCurrentInterviewSettings"_qs, u"true"_qs}, {u"compactMode"_qs, u"new"_qs}}),
         JdAnalysisRouteExtra{.pickForCurrentInterviewSettings = false, .compactMode = Compact::create}},
        {"a pick flag of 1", extraMap({{u"pickForCurrentInterviewSettings"_qs, 1}}), {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(jdAnalysisRouteExtraFromExtra(testCase.input), testCase.expected);
    }
}

TEST(JdAnalysisRouteExtraTest, LocationsCarryViewThenAttempt)
{
    // The dashboard is the default view and stays out of the query, so attempt 5 gives only
    // attempt_id=5. Where both are present the view comes first, and since the strings are
    // compared whole, that order is part of the check.
    EXPECT_EQ(jdAnalysisLocation(Compact::dashboard), u"/jd-analysis"_qs);
    EXPECT_EQ(jdAnalysisLocation(Compact::create), u"/jd-analysis?view=create"_qs);
    EXPECT_EQ(jdAnalysisLocation(Compact::detail, 42), u"/jd-analysis?view=detail&attempt_id=42"_qs);
    EXPECT_EQ(jdAnalysisLocation(Compact::dashboard, 5), u"/jd-analysis?attempt_id=5"_qs);
}

TEST(JdAnalysisRouteExtraTest, ArgumentsPreferTheQueryOverTheExtra)
{
    const QVariant detailExtra = QVariant::fromValue(JdAnalysisRouteExtra{.compactMode = Compact::detail});
    // A view in the query decides the mode even when it is empty: with "?view=" the extra's detail
    // is set aside and the empty text reads as dashboard. Without a view the extra's mode stands.
    // An attempt id that is no number, such as "abc", is dropped without harming the view beside
    // it, while -3 passes because the range isn't checked.
    const struct {
        const char* location;
        QVariant extra;
        Compact mode;
        std::optional<qint64> attemptId;
    } cases[] = {
        {"/jd-analysis", QVariant(), Compact::dashboard, std::nullopt},
        {"/jd-analysis", detailExtra, Compact::detail, std::nullopt},
        {"/jd-analysis?view=", detailExtra, Compact::dashboard, std::nullopt},
        {"/jd-analysis?view=create&attempt_id=abc", detailExtra, Compact::create, std::nullopt},
        {"/jd-analysis?view=detail&attempt_id=42", QVariant(), Compact::detail, 42},
        {"/jd-analysis?attempt_id=-3", detailExtra, Compact::detail, -3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.location);
        const JdAnalysisRouteArguments arguments
            = jdAnalysisRouteArguments(RouteState::of(QString::fromUtf8(testCase.location), testCase.extra));
        EXPECT_EQ(arguments.mode, testCase.mode);
        EXPECT_EQ(arguments.initialAttemptId, testCase.attemptId);
        // The extra is handed on as it was read, untouched by the query: with "?view=create" the
        // arguments' mode is create while the extra inside them still says detail.
        EXPECT_EQ(arguments.extra, jdAnalysisRouteExtraFromExtra(testCase.extra));
    }
}

TEST(CopilotRouteExtrasTest, WrittenTestModeFromMaps)
{
    using Type = WrittenTestRequestQuestionType;
    // The text "algorithm" counts under the mode key of a map but not on its own, where it reads
    // as simple. The short form "algo" is accepted too. Case matters, so "Algorithm" falls back to
    // simple.
    const struct {
        const char* name;
        QVariant input;
        Type expected;
    } cases[] = {
        {"no extra", QVariant(), Type::simple},
        {"a bare text", QVariant(u"algorithm"_qs), Type::simple},
        {"algo", extraMap({{u"mode"_qs, u"algo"_qs}}), Type::algorithm},
        {"algorithm", extraMap({{u"mode"_qs, u"algorithm"_qs}}), Type::algorithm},
        {"simple", extraMap({{u"mode"_qs, u"simple"_qs}}), Type::simple},
        {"another text", extraMap({{u"mode"_qs, u"Algorithm"_qs}}), Type::simple},
        {"the typed mode", extraMap({{u"mode"_qs, QVariant::fromValue(Type::algorithm)}}), Type::algorithm},
        {"no mode", extraMap({}), Type::simple},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(writtenTestModeFromRouteExtra(testCase.input), testCase.expected);
    }
}

TEST(CopilotRouteExtrasTest, RelayPurposeOnlyWhereTheDeviceServesIt)
{
    using Purpose = PcRelayPurpose;
    const QVariant interview = QVariant::fromValue(Purpose::interview);
    const QVariant writtenTest = QVariant::fromValue(Purpose::writtenTest);
    // An interview needs canHost but not canSend; a written test is refused without canSend even
    // where the device can host. The purpose has to be the typed value itself: unlike the written
    // test's mode, it isn't looked for inside a map, even when the map holds a typed purpose.
    const struct {
        const char* name;
        QVariant extra;
        bool canHost;
        bool canSend;
        std::optional<Purpose> expected;
    } cases[] = {
        {"interview on a desktop", interview, true, true, Purpose::interview},
        {"written test on a desktop", writtenTest, true, true, Purpose::writtenTest},
        {"written test where it cannot be sent", writtenTest, true, false, std::nullopt},
        {"interview where it cannot be sent", interview, true, false, Purpose::interview},
        {"a device that cannot host", interview, false, true, std::nullopt},
        {"no extra", QVariant(), true, true, std::nullopt},
        {"a purpose named in a text", QVariant(u"interview"_qs), true, true, std::nullopt},
        {"a purpose in a map", extraMap({{u"purpose"_qs, interview}}), true, true, std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(guardedPcRelayPurposeFromRouteExtra(testCase.extra, testCase.canHost, testCase.canSend),
                  testCase.expected);
    }
}

} // namespace
} // namespace vantoro
