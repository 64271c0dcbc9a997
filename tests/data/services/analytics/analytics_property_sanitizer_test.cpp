/*
 * Checks which analytics properties survive sanitizing and in what form. The first test feeds
 * entries one at a time through a table of cases and compares the result with the entry that
 * should stay, or with an empty set; the second feeds several at once to check order and repeated
 * keys.
 */
#include "data/services/analytics/analytics_property_sanitizer.h"
#include "data/services/printers.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

struct SanitizerCase {
    QString key;
    QVariant value;
    // The entry that stays, or none when it is dropped.
    std::optional<AnalyticsProperties::Entry> kept;
};

AnalyticsProperties::Entry entry(const QString& key, const QVariant& value)
{
    return {key, value};
}

TEST(AnalyticsPropertySanitizerTest, KeepsOnlyPlainValuesUnderHarmlessKeys)
{
    // The longest text that stays: 256 characters pass and 257 are dropped. Trimming comes before
    // measuring, since 256 with two spaces on each side, 260 in all, is kept as 256.
    const QString longest(256, u'x');
    std::vector<SanitizerCase> cases{
        {u"mode"_qs, u"mock"_qs, entry(u"mode"_qs, u"mock"_qs)},
        {u"  mode \t"_qs, u"  mock  "_qs, entry(u"mode"_qs, u"mock"_qs)},
        {u"text"_qs, longest, entry(u"text"_qs, longest)},
        {u"text"_qs, QString(u"  "_qs + longest + u"  "_qs), entry(u"text"_qs, longest)},
        {u"text"_qs, QString(longest + u'x'), std::nullopt},
        {u"text"_qs, u"   "_qs, std::nullopt},
        {u"text"_qs, QString(), std::nullopt},
        {u"count"_qs, 0, entry(u"count"_qs, 0)},
        {u"count"_qs, qint64(1) << 40, entry(u"count"_qs, qint64(1) << 40)},
        {u"count"_qs, 7U, entry(u"count"_qs, 7U)},
        {u"ratio"_qs, 0.5, entry(u"ratio"_qs, 0.5)},
        {u"flag"_qs, false, entry(u"flag"_qs, false)},
        {u"none"_qs, QVariant(), std::nullopt},
        {u"none"_qs, QVariant::fromValue(nullptr), std::nullopt},
        {u"list"_qs, QVariantList{1, 2}, std::nullopt},
        {u"map"_qs, QVariantMap{{u"a"_qs, 1}}, std::nullopt},
        {u"when"_qs, QDateTime::fromSecsSinceEpoch(0), std::nullopt},
        {u"bytes"_qs, QByteArray("raw"), std::nullopt},
        {u""_qs, 1, std::nullopt},
        {u"  "_qs, 1, std::nullopt},
        {u"user_phone"_qs, 1, std::nullopt},
        {u"Question_Count"_qs, 1, std::nullopt},
    };
    // Each word sits in the middle of a key and in capitals, for instance my_PHONE_size, so it has
    // to be found anywhere in the key and whatever its case.
    for (const QString& word : {u"phone"_qs,     u"email"_qs,    u"token"_qs,      u"jwt"_qs,         u"captcha"_qs,
                                u"ticket"_qs,    u"randstr"_qs,  u"receipt"_qs,    u"transaction"_qs, u"sourceid"_qs,
                                u"source_id"_qs, u"url"_qs,      u"file"_qs,       u"path"_qs,        u"prompt"_qs,
                                u"answer"_qs,    u"question"_qs, u"transcript"_qs, u"stack"_qs,       u"exception"_qs})
        cases.push_back({QString(u"my_"_qs + word.toUpper() + u"_size"_qs), 1, std::nullopt});

    for (const SanitizerCase& c : cases) {
        // The value is cut to 20 characters so that the 256-character texts don't fill the failure
        // output.
        SCOPED_TRACE(QString(u"key '"_qs + c.key + u"', value "_qs + c.value.toString().left(20)).toStdString());
        AnalyticsProperties expected;
        if (c.kept)
            expected.set(c.kept->first, c.kept->second);
        EXPECT_EQ(sanitizeAnalyticsProperties({{c.key, c.value}}), expected);
    }
}

TEST(AnalyticsPropertySanitizerTest, KeepsOrderAndLetsTheLaterOfEqualKeysWinInPlace)
{
    // The first and fourth keys differ by their spaces until they are trimmed, so both reach the
    // sanitizer; there the later value 3 takes the place of 1, ahead of b.
    const AnalyticsProperties properties{
        {u"a"_qs, 1}, {u"dropped"_qs, QVariantList{}}, {u"b"_qs, 2}, {u" a "_qs, 3}, {u"c"_qs, 4}};

    const AnalyticsProperties expected{{u"a"_qs, 3}, {u"b"_qs, 2}, {u"c"_qs, 4}};
    EXPECT_EQ(sanitizeAnalyticsProperties(properties), expected);
}

} // namespace
} // namespace vantoro
