// The professional-terms editor's text format: how a draft is cut into terms, what cannot be
// saved, when a draft counts as changed, and how generated terms join it.

#include "ui/installed_texts.h"
#include "ui/interview/hotword_terms.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

QString repeated(QStringView piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Numbering starts at term-0, so a shorter list is always the beginning of a longer one; the merge
// test relies on this.
QStringList numberedTerms(int count)
{
    QStringList terms;
    for (int i = 0; i < count; ++i)
        terms << u"term-"_qs + QString::number(i);
    return terms;
}

TEST(HotwordTermsTest, ATextIsCutAtBreaksCommasAndSemicolonsAndKeepsFirstWritings)
{
    struct Case {
        const char* name;
        QString text;
        QStringList terms;
    };
    // A later repeat is dropped whatever its case, so GraphQL stays and graphql goes. Empty pieces
    // are dropped as well, which is why the two characters of a Windows line break leave no empty
    // term between e and f.
    const Case cases[] = {
        {"mixed separators and case repeats",
         u"GraphQL\ngraphql；Kubernetes\n\n  k8s  "_qs,
         {u"GraphQL"_qs, u"Kubernetes"_qs, u"k8s"_qs}},
        {"every separator", u"a,b，c;d；e\r\nf\rg"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, u"g"_qs}},
        {"unicode blanks around terms", u"\u3000字节跳动\u00a0\n\t Go "_qs, {u"字节跳动"_qs, u"Go"_qs}},
        {"blanks inside a term stay", u"Spring Boot, spring boot"_qs, {u"Spring Boot"_qs}},
        {"nothing but separators", u"\n,，;；\n  \n"_qs, {}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseHotwordTerms(c.text), c.terms);
    }
}

TEST(HotwordTermsTest, TooManyOrTooLongTermsCannotBeSaved)
{
    const QString emoji = u"\U0001F600"_qs; // two UTF-16 units, one character
    struct Case {
        const char* name;
        QStringList terms;
        // The Chinese text first, then the English one.
        std::pair<QString, QString> problem; // "-" for none
    };
    const std::pair<QString, QString> none{u"-"_qs, u"-"_qs};
    const std::pair<QString, QString> tooMany{u"最多保存 200 个专业词"_qs,
                                              u"You can save up to 200 professional terms"_qs};
    const std::pair<QString, QString> tooLong{u"单个专业词不能超过 64 个字符"_qs,
                                              u"Each professional term must be 64 characters or fewer"_qs};
    // Both limits are inclusive. Length is counted in characters, not UTF-16 units: 64 emoji take
    // 128 units and still pass. The last case has 201 terms, one of them 65 long, and reports only
    // the number.
    const Case cases[] = {
        {"200 terms", numberedTerms(200), none},
        {"201 terms", numberedTerms(201), tooMany},
        {"64 characters outside the BMP", {repeated(emoji, 64)}, none},
        {"65 Chinese characters", {repeated(u"词", 65)}, tooLong},
        {"64 Chinese characters", {repeated(u"词", 64)}, none},
        {"too many wins over too long", numberedTerms(200) << repeated(u"x", 65), tooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Terms that can be saved give no value; the dash takes its place so that both languages
        // can be compared as plain strings.
        EXPECT_EQ(test::inBothLanguages([&] { return hotwordTermsProblem(c.terms).value_or(u"-"_qs); }), c.problem);
    }
    EXPECT_EQ(codePointCount(repeated(emoji, 64)), 64);
    // Four UTF-16 units, the middle two of which form one character.
    EXPECT_EQ(codePointCount(u"a\U0001F600b"_qs), 3);
}

TEST(HotwordTermsTest, OnlyOtherTermsOrAnotherOrderCountAsAChange)
{
    // The key is built from parsed terms, so blanks, the choice of separator and repeats are gone
    // before anything is compared.
    const QString initial = hotwordTermsKey(parseHotwordTerms(u"GraphQL\nKubernetes"_qs));
    struct Case {
        const char* name;
        QString text;
        bool changed;
    };
    // Since the first writing is the one kept, starting with "graphql" gives another key, while a
    // later "kubernetes" is dropped and changes nothing. A space does not separate terms, so the
    // last text is a single term.
    const Case cases[] = {
        {"same text", u"GraphQL\nKubernetes"_qs, false},
        {"blank lines and spaces added", u"\n GraphQL \n\n\nKubernetes\n"_qs, false},
        {"a case repeat added", u"GraphQL\nKubernetes\nkubernetes"_qs, false},
        {"other separators", u"GraphQL，Kubernetes"_qs, false},
        {"order changed", u"Kubernetes\nGraphQL"_qs, true},
        {"a term added", u"GraphQL\nKubernetes\nk8s"_qs, true},
        {"a term rewritten in another case", u"graphql\nKubernetes"_qs, true},
        {"two terms joined", u"GraphQL Kubernetes"_qs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hotwordTermsKey(parseHotwordTerms(c.text)) != initial, c.changed);
    }
}

TEST(HotwordTermsTest, GeneratedTermsFollowTheDraftWithoutRepeats)
{
    struct Case {
        const char* name;
        QStringList draft;
        QStringList generated;
        QStringList merged;
    };
    // Generated terms are trimmed, blank ones are skipped, and a term already present in any case
    // is left out. In the last case the first 150 generated terms repeat the draft and the other
    // 100 are appended, giving 250, more than the 200 that can be saved.
    const Case cases[] = {
        {"the draft keeps its writing and place",
         {u"graphql"_qs, u"Go"_qs},
         {u"GraphQL"_qs, u" Rust "_qs, u""_qs},
         {u"graphql"_qs, u"Go"_qs, u"Rust"_qs}},
        {"repeats among the generated", {}, {u"K8s"_qs, u"k8s"_qs, u"  "_qs, u"Redis"_qs}, {u"K8s"_qs, u"Redis"_qs}},
        {"no upper bound", numberedTerms(150), numberedTerms(250), numberedTerms(250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergeHotwordDraftAndGenerated(c.draft, c.generated), c.merged);
    }
}

} // namespace
} // namespace vantoro
