/*
 * Raw JSON literals are parsed and handed to the value readers, the list reader and the strict
 * tiers model, and each result is compared with a written-out expectation. In the tables for the
 * value readers, what can't be read becomes nullopt, zero or false. The tiers model returns a
 * Result instead, so its tests check ok() or error() before they touch the value or the failure.
 */
#include "data/services/api/model/interview/interview_feature_api_models.h"
#include "data/services/api/model/interview/interview_hotword_api_model.h"
#include "data/services/api/model/interview/interview_model_tiers_response_api_model.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(LenientReadersTest, EachKindOfValueReadsAsTheServiceMeantIt)
{
    // A JSON number is cut toward zero, so -12.9 gives -12, but text must be a whole decimal
    // number: "4.2" and "0x1F" give no integer and keep their text. Text is trimmed first, and
    // what is blank after that counts as absent.
    struct Row {
        const char* json;
        std::optional<qint64> nullableInt;
        std::optional<QString> nullableText;
        bool isTrue;
    };
    const Row rows[] = {
        {"null", std::nullopt, std::nullopt, false},
        {"12", 12, u"12"_qs, false},
        {"12.9", 12, u"12.9"_qs, false},
        {"-12.9", -12, u"-12.9"_qs, false},
        {"9223372036854775807", 9223372036854775807, u"9223372036854775807"_qs, false},
        {"1e300", std::nullopt, u"1e+300"_qs, false},
        {R"("42")", 42, u"42"_qs, false},
        {R"("-7")", -7, u"-7"_qs, false},
        {R"("4.2")", std::nullopt, u"4.2"_qs, false},
        {R"("0x1F")", std::nullopt, u"0x1F"_qs, false},
        {R"("   ")", std::nullopt, std::nullopt, false},
        {R"("  node a  ")", std::nullopt, u"node a"_qs, false},
        {"true", std::nullopt, u"true"_qs, true},
        {"false", std::nullopt, u"false"_qs, false},
        {R"("true")", std::nullopt, u"true"_qs, false},
        {"1", 1, u"1"_qs, false},
        {"[1]", std::nullopt, std::nullopt, false},
        {R"({"a":1})", std::nullopt, std::nullopt, false},
    };
    for (const Row& row : rows) {
        const Json value = Json::parse(row.json);
        EXPECT_EQ(nullableIntFromJson(value), row.nullableInt) << row.json;
        // The plain reader must agree with the nullable one and give 0 where that has no value, as
        // for 1e300, which is beyond 64 bits.
        EXPECT_EQ(intFromJson(value), row.nullableInt.value_or(0)) << row.json;
        EXPECT_EQ(nullableString(value), row.nullableText) << row.json;
        EXPECT_EQ(isJsonTrue(value), row.isTrue) << row.json;
    }
}

TEST(LenientReadersTest, ArraysAndObjectsHaveNoTextHoweverDeep)
{
    // Deeper than any reply may nest, as a value built in the app could be.
    const std::string arrays = std::string(100'000, '[') + std::string(100'000, ']');
    // The second value puts the same nesting inside an object, so both container kinds are tried.
    for (const Json& deep : {Json::parse(arrays), Json::parse(R"({"text":)" + arrays + "}")}) {
        EXPECT_EQ(jsonTextForm(deep), QString());
        EXPECT_EQ(nullableString(deep), std::nullopt);
        EXPECT_EQ(nullableIntFromJson(deep), std::nullopt);
    }
}

TEST(LenientReadersTest, ModelListReadsTheObjectsOfAListInOrder)
{
    const auto read = [](const char* json) {
        return modelList<InterviewHotwordApiModel>(Json::parse(json), &InterviewHotwordApiModel::fromJson);
    };
    EXPECT_TRUE(read(R"({"id": 1, "text": "a"})").isEmpty());
    EXPECT_TRUE(read("null").isEmpty());
    // Of six elements the two objects are kept and the other four dropped without an error. The
    // text id "3" becomes 3, a missing id becomes 0 and the number 5 becomes the text "5".
    EXPECT_EQ(read(R"([{"id": "3", "text": "Raft"}, "gRPC", 4, null, [], {"text": 5}])"),
              (QList<InterviewHotwordApiModel>{{.id = 3, .text = u"Raft"_qs}, {.id = 0, .text = u"5"_qs}}));
}

TEST(InterviewModelTiersResponseApiModelTest, TiersAreCheckedStrictlyAndTheListLeniently)
{
    using Tier = InterviewModelTierApiModel;
    struct Row {
        const char* json;
        QList<Tier> tiers;
        QString defaultTier;
    };
    // Labels fall back in a chain, short_label to label and label to id, so a tier with only the
    // id "a" has "a" in all three. A missing or null default_tier gives "speed", and "pro" is kept
    // though no listed tier has that id.
    const Row rows[] = {
        {"{}", {}, u"speed"_qs},
        {R"({"default_tier": null, "tiers": {"id": "a"}})", {}, u"speed"_qs},
        {R"({"default_tier": "pro", "tiers": [1, "a", null, {"id": "a"}]})",
         {{.id = u"a"_qs, .label = u"a"_qs, .shortLabel = u"a"_qs}},
         u"pro"_qs},
        {R"({"tiers": [{"id": "a", "label": "A", "short_label": null, "description": "d", "order": 2.7,
                        "enabled": false, "is_default": true}]})",
         {{.id = u"a"_qs,
           .label = u"A"_qs,
           .shortLabel = u"A"_qs,
           .description = u"d"_qs,
           .enabled = false,
           .order = 2,
           .isDefault = true}},
         u"speed"_qs},
        {R"({"tiers": [{"label": null, "enabled": null}]})", {{.label = u""_qs, .enabled = true}}, u"speed"_qs},
    };
    for (const Row& row : rows) {
        const auto read = InterviewModelTiersResponseApiModel::fromJson(Json::parse(row.json));
        ASSERT_TRUE(read.ok()) << row.json << ": " << read.failure()->toString().toStdString();
        EXPECT_EQ(read.value().tiers, row.tiers) << row.json;
        EXPECT_EQ(read.value().defaultTier, row.defaultTier) << row.json;
    }
}

TEST(InterviewModelTiersResponseApiModelTest, AValueOfTheWrongKindFailsTheWholeReply)
{
    // The third reply has a good first tier, which shows that one bad object is not dropped from
    // the list but fails the reply, unlike an element that is no object.
    const char* const replies[] = {
        R"({"default_tier": 5})",
        R"({"tiers": [{"id": 7}]})",
        R"({"tiers": [{"id": "a"}, {"label": 5}]})",
        R"({"tiers": [{"short_label": true}]})",
        R"({"tiers": [{"description": []}]})",
        R"({"tiers": [{"enabled": "yes"}]})",
        R"({"tiers": [{"order": "1"}]})",
        R"({"tiers": [{"is_default": 1}]})",
        R"([])",
    };
    for (const char* reply : replies) {
        const auto read = InterviewModelTiersResponseApiModel::fromJson(Json::parse(reply));
        ASSERT_TRUE(read.error()) << reply;
        EXPECT_TRUE(dynamic_cast<const FormatException*>(read.failure().get())) << reply;
    }
}

} // namespace
} // namespace vantoro
