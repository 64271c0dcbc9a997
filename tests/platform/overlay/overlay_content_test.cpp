/*
 * Checks how overlay content is written to a map and read back. Reading has three outcomes:
 * content, success without content for a value that is not a map, and a failure when an entry has
 * the wrong type. Missing and null entries fall back to defaults, so a partial map still gives
 * content.
 */
#include "platform/overlay/overlay_content.h"
#include "support/result_text.h"

#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(OverlayContentTest, MapFormHoldsExactlyTheFiveEntriesAndReadsBack)
{
    const OverlayContent content{
        .index = 2, .total = 5, .question = u"什么是RAII？"_qs, .answer = u"**资源**即对象"_qs, .isLive = false};
    const QVariantMap map = content.toMap();
    // Comparing whole maps also catches an extra entry, which reading back would ignore.
    EXPECT_EQ(map, (QVariantMap{{u"index"_qs, 2},
                                {u"total"_qs, 5},
                                {u"question"_qs, u"什么是RAII？"_qs},
                                {u"answer"_qs, u"**资源**即对象"_qs},
                                {u"isLive"_qs, false}}));
    const auto read = OverlayContent::fromMap(map);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), content);
}

TEST(OverlayContentTest, ReadsMissingAndNullEntriesAsDefaultsAndNonMapsAsNoContent)
{
    const OverlayContent empty;
    struct Row {
        const char* name;
        QVariant value;
        // nullopt stands for a successful read that found no content, not for a failed one.
        std::optional<OverlayContent> expected;
    };
    // A missing index reads as -1, so it can be told from a real index of 0.
    const Row rows[] = {
        {"null", QVariant(), std::nullopt},
        {"a list", QVariantList{1, 2}, std::nullopt},
        {"a text", u"index"_qs, std::nullopt},
        {"an empty map", QVariantMap(), empty},
        {"null entries",
         QVariantMap{{u"index"_qs, QVariant::fromValue(nullptr)},
                     {u"total"_qs, QVariant::fromValue(nullptr)},
                     {u"question"_qs, QVariant::fromValue(nullptr)},
                     {u"answer"_qs, QVariant::fromValue(nullptr)},
                     {u"isLive"_qs, QVariant::fromValue(nullptr)}},
         empty},
        {"the codec's 64-bit integers", QVariantMap{{u"index"_qs, qint64(3)}, {u"total"_qs, qint64(4)}},
         OverlayContent{.index = 3, .total = 4, .question = {}, .answer = {}, .isLive = false}},
        {"unknown keys are ignored", QVariantMap{{u"isLive"_qs, true}, {u"extra"_qs, 1.5}},
         OverlayContent{.index = -1, .total = 0, .question = {}, .answer = {}, .isLive = true}},
    };
    for (const Row& row : rows) {
        const auto read = OverlayContent::fromMap(row.value);
        // The message is built just when the assertion fails, so error() is not dereferenced after
        // a good read.
        ASSERT_TRUE(read.ok()) << row.name << ": " << test::failureText(Result<void>(*read.error())).toStdString();
        EXPECT_EQ(read.value(), row.expected) << row.name;
    }
}

TEST(OverlayContentTest, FailsTheReadOnAnEntryOfAnotherType)
{
    // QVariant could convert several of these, such as 1 to true or the text 1 to a number, so the
    // type itself has to be checked. 1 shifted by 40 is 1099511627776, an integer too large for
    // int.
    const std::pair<const char*, QVariant> entries[] = {
        {"index", 1.5},
        {"index", u"1"_qs},
        {"index", qint64(1) << 40},
        {"total", true},
        {"question", 7},
        {"answer", QVariantList{u"a"_qs}},
        {"isLive", 1},
        {"isLive", u"true"_qs},
    };
    for (const auto& [key, value] : entries) {
        const auto read = OverlayContent::fromMap(QVariantMap{{QString::fromLatin1(key), value}});
        ASSERT_TRUE(read.error()) << key << " = " << value.toString().toStdString();
        EXPECT_TRUE(read.failure()->toString().contains(QString::fromLatin1(key))) << key;
    }
}

} // namespace
} // namespace vantoro
