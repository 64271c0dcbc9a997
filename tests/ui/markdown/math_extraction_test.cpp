/*
 * Checks how formulas are taken out of an answer before its Markdown is parsed. extractMath
 * returns the Markdown with one placeholder character for each formula it takes out, and a list of
 * those formulas; a helper writes the placeholders back as tagged TeX, so a table of inputs can
 * state its results as plain strings. The streaming flag decides what becomes of an unclosed
 * formula: hidden while the answer may still grow, kept as text once it is finished. Separate
 * tests cover delimiters, very dense paragraphs, long ordinary answers and private-use characters
 * in the input.
 */
#include "support/markdown_answers.h"
#include "ui/markdown/math_extraction.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {
namespace {

struct ExtractionCase {
    // Also becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores and needs each one to be unique.
    const char* name;
    QString answer;
    bool streaming;
    // The Markdown left for the parser, each formula written as [i:TeX] or [d:TeX].
    QString expected;
};

// GoogleTest finds this through the type's namespace and prints the name alone; without it a
// failing row would be dumped as raw bytes.
void PrintTo(const ExtractionCase& row, std::ostream* out) { *out << row.name; }

// The extraction in a readable form: placeholders replaced by the formula they stand for.
QString readable(const MathExtraction& extraction)
{
    QString text;
    for (const QChar c : extraction.markdown) {
        // A negative index marks ordinary text. Any other is a position in the list of formulas,
        // so a placeholder tied to the wrong formula shows up as the wrong TeX.
        const qsizetype index = MathExtraction::formulaIndex(c);
        if (index < 0) {
            text += c;
            continue;
        }
        const MathFormula& formula = extraction.formulas.at(index).formula;
        text += (formula.display ? u"[d:"_qs : u"[i:"_qs) % formula.tex % u']';
    }
    return text;
}

class MathExtractionTest : public testing::TestWithParam<ExtractionCase> {
};

TEST_P(MathExtractionTest, TakesOutFormulasAndLeavesTheRest)
{
    const ExtractionCase& row = GetParam();
    EXPECT_EQ(readable(extractMath(row.answer, row.streaming)), row.expected);
}

// A dollar closes no formula when a digit follows it, so `$5 and $10` and `$x$1` stay text. A
// display formula gets a blank line on each side, indented to its list item: two spaces after `-
// `, three after `1. `. Newlines already there remain, hence three after `Sum:`. A private-use
// character becomes U+FFFD, also when written as a reference: 57345 is U+E001. A reference without
// its semicolon stays.
INSTANTIATE_TEST_SUITE_P(Rules, MathExtractionTest, testing::Values(
    ExtractionCase{"inline_dollars", u"Area $\\pi r^2$ here"_qs, false, u"Area [i:\\pi r^2] here"_qs},
    ExtractionCase{"inline_parens", u"so \\(a+b\\) holds"_qs, false, u"so [i:a+b] holds"_qs},
    ExtractionCase{"display_dollars_own_paragraph", u"Sum:\n$$\n\\sum_i x_i\n$$\nend"_qs, false,
                   u"Sum:\n\n\n[d:\\sum_i x_i]\n\n\nend"_qs},
    ExtractionCase{"display_brackets", u"\\[x=1\\]"_qs, false, u"\n\n[d:x=1]\n\n"_qs},
    ExtractionCase{"display_in_list_item_keeps_indent", u"- $$y$$"_qs, false, u"- \n\n  [d:y]\n\n  "_qs},
    ExtractionCase{"matrix_rows_survive", u"$\\begin{matrix}1\\\\2\\end{matrix}$"_qs, false,
                   u"[i:\\begin{matrix}1\\\\2\\end{matrix}]"_qs},
    ExtractionCase{"prices_stay_text", u"costs $5 and $10 today"_qs, false, u"costs $5 and $10 today"_qs},
    ExtractionCase{"closing_dollar_before_digit_is_no_closer", u"$x$1"_qs, false, u"$x$1"_qs},
    ExtractionCase{"space_after_opening_dollar", u"$ x$"_qs, false, u"$ x$"_qs},
    ExtractionCase{"escaped_dollars_stay_escaped", u"\\$x\\$ and \\$5"_qs, false, u"\\$x\\$ and \\$5"_qs},
    ExtractionCase{"escaped_dollar_inside_formula", u"$a\\$b$"_qs, false, u"[i:a\\$b]"_qs},
    ExtractionCase{"code_span", u"`$x$` and $y$"_qs, false, u"`$x$` and [i:y]"_qs},
    ExtractionCase{"double_backtick_code_span", u"``a ` $x$`` b"_qs, false, u"``a ` $x$`` b"_qs},
    ExtractionCase{"code_span_after_price_stays_code", u"$5 or `$x`"_qs, false, u"$5 or `$x`"_qs},
    ExtractionCase{"unclosed_backticks_are_text", u"`a $x$"_qs, false, u"`a [i:x]"_qs},
    ExtractionCase{"fenced_code_block", u"```\n$x$\n```\n$y$"_qs, false, u"```\n$x$\n```\n[i:y]"_qs},
    ExtractionCase{"unclosed_fence_runs_to_end", u"~~~tex\n$$x$$"_qs, false, u"~~~tex\n$$x$$"_qs},
    ExtractionCase{"inline_formula_stops_at_paragraph", u"$a\n\nb$"_qs, false, u"$a\n\nb$"_qs},
    ExtractionCase{"empty_display_is_text", u"$$ $$"_qs, false, u"$$ $$"_qs},
    ExtractionCase{"chinese_around_inline", u"速度$v=\\frac{s}{t}$米每秒"_qs, false, u"速度[i:v=\\frac{s}{t}]米每秒"_qs},
    ExtractionCase{"streaming_open_inline_waits", u"so $\\frac{a"_qs, true, u"so "_qs},
    ExtractionCase{"streaming_open_display_waits", u"so $$\\sum"_qs, true, u"so "_qs},
    ExtractionCase{"streaming_open_parens_wait", u"so \\(x"_qs, true, u"so "_qs},
    ExtractionCase{"streaming_lone_dollar_waits", u"so $"_qs, true, u"so "_qs},
    ExtractionCase{"streaming_closed_formula_shows", u"so $x$ and"_qs, true, u"so [i:x] and"_qs},
    ExtractionCase{"streaming_open_dollar_in_finished_paragraph_is_text", u"$5 a\n\nnext"_qs, true,
                   u"$5 a\n\nnext"_qs},
    ExtractionCase{"finished_open_formula_is_text", u"so $\\frac{a"_qs, false, u"so $\\frac{a"_qs},
    ExtractionCase{"finished_open_display_is_text", u"so $$x"_qs, false, u"so $$x"_qs},
    // Private-use characters an answer brings with it are never taken for placeholders.
    ExtractionCase{"private_use_in_code_span", u"`\uE001` $x$"_qs, false, u"`\uFFFD` [i:x]"_qs},
    ExtractionCase{"private_use_in_fence", u"```\n\uE000\n```\n$y$"_qs, false, u"```\n\uFFFD\n```\n[i:y]"_qs},
    ExtractionCase{"private_use_escaped", u"\\\uE002 $z$"_qs, false, u"\\\uFFFD [i:z]"_qs},
    ExtractionCase{"private_use_by_reference", u"&#xE000; &#57345; &#XF8FF; $x$"_qs, false,
                   u"\uFFFD \uFFFD \uFFFD [i:x]"_qs},
    ExtractionCase{"other_references_stay", u"&#x41; &amp; &#xE000 &#1234567890; $x$"_qs, false,
                   u"&#x41; &amp; &#xE000 &#1234567890; [i:x]"_qs},
    ExtractionCase{"fuzz_found_prompt_glyphs_before_a_formula",
                   u"```\n~/src \uE0B0 git \uE0A0 main \uE0B1\n```\n\nCost $O(n)$ and $O(1)$."_qs, false,
                   u"```\n~/src \uFFFD git \uFFFD main \uFFFD\n```\n\nCost [i:O(n)] and [i:O(1)]."_qs},
    // Each stretch of the answer is searched once for its closer; later openers in it reuse that.
    ExtractionCase{"dollars_in_a_searched_stretch", u"$a $b $c\n\n$d$"_qs, false, u"$a $b $c\n\n[i:d]"_qs},
    ExtractionCase{"dollars_until_a_closer", u"$a $b $c$"_qs, false, u"[i:a $b $c]"_qs},
    ExtractionCase{"unclosed_parens_twice", u"\\(a \\(b"_qs, false, u"\\(a \\(b"_qs},
    ExtractionCase{"backtick_runs_of_other_lengths", u"`` a ` b ``` c `` $x$"_qs, false, u"`` a ` b ``` c `` [i:x]"_qs},
    ExtractionCase{"unclosed_backtick_runs", u"` `` $x$ ```"_qs, false, u"` `` [i:x] ```"_qs},
    ExtractionCase{"display_after_display_in_list_item", u"1. $$a$$ $$b$$"_qs, false,
                   u"1. \n\n   [d:a]\n\n    \n\n   [d:b]\n\n   "_qs},
    ExtractionCase{"closing_fence_longer_than_opening", u"```\n$x$\n`````  \n$y$"_qs, false,
                   u"```\n$x$\n`````  \n[i:y]"_qs},
    ExtractionCase{"closing_fence_with_text_after_is_no_closer", u"~~~\n~~~ x\n$y$"_qs, false,
                   u"~~~\n~~~ x\n$y$"_qs}),
    [](const testing::TestParamInfo<ExtractionCase>& row) { return std::string(row.param.name); });

TEST(MathExtraction, KeepsEachFormulasSourceWithItsDelimiters)
{
    // One formula for each of the four delimiter pairs. The sources come in reading order with
    // their delimiters, so a formula can be shown just as it was written.
    const MathExtraction extraction = extractMath(u"$a$ \\(b\\) $$c$$ \\[d\\]"_qs, false);
    QStringList sources;
    for (const auto& formula : extraction.formulas)
        sources.append(formula.source);
    EXPECT_EQ(sources, (QStringList{u"$a$"_qs, u"\\(b\\)"_qs, u"$$c$$"_qs, u"\\[d\\]"_qs}));
}

// A paragraph that would reach Markdown's reader in thousands of pieces goes to it as code
// instead, its text as written and indented into the list item it starts; its formulas stay
// source. The paragraphs around it are read as ever.
TEST(MathExtraction, AParagraphOfTooManyPiecesBecomesCode)
{
    constexpr qsizetype length = 50 * 1024;
    struct Busy {
        const char* name;
        QString paragraph;
        // An open formula hides the rest while the answer streams in, as ever.
        bool waitsWhileStreaming = false;
    };
    // The shapes differ in what fills them: closed spans, single backticks, openers with no
    // closer, escapes, emphasis, and formulas that would each be valid alone. Only the `\(` shape
    // leaves a formula open while streaming.
    const QList<Busy> shapes{
        {"inline code", test::filled(u"`a` "_qs, length)},
        {"lone backticks", test::filled(u"` "_qs, length)},
        {"open parentheses", test::filled(u"\\( "_qs, length), true},
        {"escapes", test::filled(u"\\* "_qs, length)},
        {"emphasis", test::filled(u"*a* "_qs, length)},
        {"formulas", test::filled(u"$x$ "_qs, length)},
    };
    for (const Busy& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The formulas before and after must still be taken out, which shows that turning one
        // paragraph into code leaves its neighbours alone.
        const MathExtraction apart = extractMath(QString(u"前言 $a$\n\n"_qs + shape.paragraph + u"\n\n后记 $b$"_qs), false);
        EXPECT_EQ(readable(apart), QString(u"前言 [i:a]\n\n~~~\n"_qs + shape.paragraph + u"\n~~~\n\n后记 [i:b]"_qs));
        // The item's content starts two columns in, after `- `, so the closing fence is indented
        // by two spaces; at the margin it would fall outside the item. The next item must still
        // follow as written.
        const MathExtraction item = extractMath(QString(u"- "_qs + shape.paragraph + u"\n- 二"_qs), false);
        EXPECT_EQ(item.markdown, QString(u"- ~~~\n  "_qs + shape.paragraph + u"\n  ~~~\n- 二"_qs));
        // Half the paragraph, 25600 characters, is still too dense and becomes code. The `\(`
        // shape gives only the opening words, since its first opener hides everything from there
        // on.
        const MathExtraction streamed = extractMath(QString(u"前言\n\n"_qs + shape.paragraph.left(length / 2)), true);
        EXPECT_EQ(streamed.markdown, shape.waitsWhileStreaming
                      ? u"前言\n\n"_qs
                      : QString(u"前言\n\n~~~\n"_qs + shape.paragraph.left(length / 2) + u"\n~~~\n"_qs));
    }
}

// Blocks that Markdown's reader starts on a line of their own keep their own count: a long
// list or numbered list of rich items, fenced code and headings are never taken for one
// paragraph, and ordinary dense paragraphs stay as they are.
TEST(MathExtraction, AnOrdinaryLongAnswerStaysAsWritten)
{
    const QString answer = test::denseAnswer(50 * 1024);
    // Equality with the input means that no fence was added and no formula taken out, so the dense
    // answer must hold no formula of its own, whether streaming or finished.
    EXPECT_EQ(extractMath(answer, false).markdown, answer);
    EXPECT_EQ(extractMath(answer, true).markdown, answer);
}

TEST(MathExtraction, AnAnswersOwnPrivateUseCharactersAreNoFormulas)
{
    // The answer starts with the very character that stands for formula 0. If it went through
    // unchanged, both it and the real formula would read as index 0. It is replaced one for one,
    // so the real placeholder sits at position 1.
    const MathExtraction extraction = extractMath(QString(QString(MathExtraction::placeholder(0)) + u"$x$"_qs), false);
    ASSERT_EQ(extraction.formulas.size(), 1);
    EXPECT_EQ(extraction.markdown.at(0), QChar::ReplacementCharacter);
    EXPECT_EQ(MathExtraction::formulaIndex(extraction.markdown.at(1)), 0);
}

} // namespace
} // namespace vantoro
