#include "support/eventually.h"
#include "support/markdown_answers.h"
#include "ui/markdown/answer_document.h"
#include "ui/markdown/math_text_object.h"
#include "ui/math/math_service.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

// Every kind of block the answers use: lists that grow item by item and nest, a table, code,
// a quote and formulas, some of them still open while the answer streams in.
const QString streamedAnswer = uR"(## 估算实例数

**结论**：按峰值 QPS 和单实例能力估算，再留出余量 $n = \lceil Q/q \rceil$。

1. 峰值 QPS 约为 $Q = \frac{N \times r}{T}$；
2. 实例数再乘 1.5：
   - 连接池上限 `512`
   - 扩容阈值 *70%*
3. 延迟看 $\sigma$。

| 指标 | 取值 |
|---|---|
| QPS | 1200 |
| 实例 | 6 |

```go
func replicas(q, per float64) int {
	return int(math.Ceil(q / per * 1.5))
}
```

> 先说思路，再写推导。

$$\sum_{i=1}^{n} i = \frac{n(n+1)}{2}$$

最后检查边界。)"_qs;

// What a block shows, with the document's own object numbers left out.
struct BlockShape {
    QString text;
    QMap<int, QVariant> blockFormat;
    QMap<int, QVariant> charFormat;
    std::optional<QMap<int, QVariant>> listFormat;
    int itemNumber = -1;
    bool inTable = false;
    QList<std::pair<int, QMap<int, QVariant>>> fragments;

    friend bool operator==(const BlockShape&, const BlockShape&) = default;
    friend void PrintTo(const BlockShape& shape, std::ostream* out)
    {
        QString text;
        QDebug(&text) << shape.text << "block" << shape.blockFormat << "char" << shape.charFormat << "list"
                      << shape.listFormat.value_or(QMap<int, QVariant>()) << shape.itemNumber << "table"
                      << shape.inTable << "fragments" << shape.fragments;
        *out << text.toStdString();
    }
};

QMap<int, QVariant> propertiesOf(QTextFormat format)
{
    format.clearProperty(QTextFormat::ObjectIndex);
    return format.properties();
}

QList<BlockShape> shapeOf(QTextDocument& document)
{
    QList<BlockShape> shapes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        BlockShape shape;
        shape.text = block.text();
        shape.blockFormat = propertiesOf(block.blockFormat());
        shape.charFormat = propertiesOf(block.charFormat());
        shape.inTable = QTextCursor(block).currentTable() != nullptr;
        if (QTextList* list = block.textList()) {
            shape.listFormat = propertiesOf(list->format());
            shape.itemNumber = list->itemNumber(block);
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            shape.fragments.append({fragment.fragment().length(), propertiesOf(fragment.fragment().charFormat())});
        shapes.append(shape);
    }
    return shapes;
}

QList<BlockShape> freshShape(const QString& markdown, bool streaming)
{
    QTextDocument document;
    AnswerDocument(document).fill(markdown, streaming, nullptr);
    return shapeOf(document);
}

// Blocks, their text and which of them sit in a table, as Qt's own Markdown reads them: the
// answer's own shaping changes formats only.
TEST(AnswerDocumentTest, KeepsTheBlocksQtsMarkdownReads)
{
    const auto layoutOf = [](const QList<BlockShape>& shapes) {
        QList<std::pair<QString, bool>> blocks;
        for (const BlockShape& shape : shapes)
            blocks.append({shape.text, shape.inTable});
        return blocks;
    };
    for (const QString& markdown :
         {u"前言\n\n| 指标 | 取值 |\n|---|---|\n| QPS | 1200 |\n\n结语"_qs, u"| a | b |\n|---|---|\n| 1 | 2 |"_qs,
          u"- 一\n- 二\n\n| x |\n|---|\n| y |\n\n> 引用"_qs}) {
        QTextDocument plain;
        plain.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        EXPECT_EQ(layoutOf(freshShape(markdown, false)), layoutOf(shapeOf(plain))) << markdown.toStdString();
    }
}

QList<QRectF> blockRectsOf(QTextDocument& document)
{
    QList<QRectF> rects;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        rects.append(document.documentLayout()->blockBoundingRect(block));
    return rects;
}

// Each answer's prefixes, `step` characters apart, the whole answer last.
QStringList grownPieces(const QString& answer, qsizetype step)
{
    QStringList pieces;
    for (qsizetype length = 1; length < answer.size(); length += step)
        pieces.append(answer.left(length));
    pieces.append(answer);
    return pieces;
}

struct Sequence {
    const char* name;
    QStringList pieces;
    bool streaming = true;
};

// Filled again and again as the answer streams in, grows, is edited before its end or replaced,
// the laid-out document always reads and lies as one filled once with the same text.
TEST(AnswerDocumentTest, EachUpdateShowsWhatAFreshFillShows)
{
    const QList<Sequence> sequences{
        {"plain text",
         grownPieces(u"第一段文字，慢慢地流进来。\n\nA second paragraph, word by word, and a third."_qs, 2)},
        {"a list growing item by item, nesting and loosening",
         grownPieces(u"1. 第一点\n2. 第二点\n   - 子项 `code`\n   - 子项二\n3. 第三点\n\n4. 松散的第四点\n\n后记"_qs,
                     1)},
        {"a code block opened and closed across pieces",
         grownPieces(u"前言\n\n```python\ndef f(x):\n    return x * 2\n```\n\n之后的一段。"_qs, 1)},
        {"an inline formula split across pieces",
         grownPieces(u"速度 $v = \\frac{s}{t}$ 米每秒，价格 $5 不是公式，$a^2$ 是。"_qs, 1)},
        {"a display formula split across pieces",
         grownPieces(u"求和：\n\n$$\\sum_{i=1}^{n} i = \\frac{n(n+1)}{2}$$\n\n- 列表里 \\[x^2\\] 也是\n\n完。"_qs, 1)},
        {"a table growing row by row",
         grownPieces(u"表：\n\n| 指标 | 取值 |\n|---|---|\n| QPS | 1200 |\n| 实例 | 6 |\n\n结语"_qs, 1)},
        {"every kind of block", grownPieces(streamedAnswer, 3)},
        {"a list item whose paragraph turns into code as it grows",
         grownPieces(u"前言 $x$\n\n- 第一项 $y$ "_qs + test::filled(u"`a` *b* "_qs, 2400) + u"\n- 第二项\n\n后记 $z$"_qs, 97)},
        {"an earlier part edited",
         {u"# 标题\n\n第一段。\n\n1. 一\n2. 二\n\n末段"_qs, u"# 新标题\n\n第一段。\n\n1. 一\n2. 二\n\n末段"_qs,
          u"# 新标题\n\n第一段改了。\n\n1. 一\n2. 二\n\n末段"_qs, u"# 新标题\n\n第一段改了。\n\n- 一\n- 二\n\n末段"_qs,
          u"# 新标题\n\n第一段改了。\n\n- 一\n- 二 $x$\n\n末段"_qs,
          u"# 新标题\n\n第一段改了。\n\n- 一\n\n- 二 $x$\n\n末段"_qs, u"新标题\n===\n\n第一段改了。"_qs,
          u"新标题\n\n第一段改了。"_qs}},
        {"shorter and other answers",
         {streamedAnswer, streamedAnswer.left(streamedAnswer.indexOf(u"| 指标"_qs)), streamedAnswer.left(60),
          u"1. 另一题的第一点\n2. 第二点"_qs, u"- 换成无序列表\n- 第二点"_qs, QString(), u"又一题"_qs}},
        {"the whole answer once streaming ends",
         {streamedAnswer.left(200), streamedAnswer.left(400), streamedAnswer},
         false},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        QTextDocument document;
        document.setTextWidth(300);
        AnswerDocument answer(document);
        for (const QString& markdown : sequence.pieces) {
            answer.fill(markdown, sequence.streaming, nullptr);
            const QList<BlockShape> refilled = shapeOf(document);
            QTextDocument fresh;
            fresh.setTextWidth(300);
            AnswerDocument(fresh).fill(markdown, sequence.streaming, nullptr);
            const QList<BlockShape> freshShapes = shapeOf(fresh);
            ASSERT_EQ(refilled.size(), freshShapes.size()) << markdown.toStdString();
            for (qsizetype block = 0; block < freshShapes.size(); ++block)
                ASSERT_EQ(refilled[block], freshShapes[block]) << "block " << block << " of:\n"
                                                               << markdown.toStdString();
            ASSERT_EQ(document.toRawText(), fresh.toRawText());
            ASSERT_EQ(blockRectsOf(document), blockRectsOf(fresh)) << markdown.toStdString();
            ASSERT_EQ(document.size(), fresh.size()) << markdown.toStdString();
        }
    }
}

// A paragraph that Markdown's reader would take in thousands of pieces, each costing as much
// as the paragraph read before it, is handed to it as code: the answer shows that paragraph's
// text as written, one block a line, each block read as one piece.
TEST(AnswerDocumentTest, AParagraphOfTooManyPiecesShowsAsCode)
{
    constexpr qsizetype length = 50 * 1024;
    struct Busy {
        const char* name;
        QString paragraph;
    };
    const QList<Busy> shapes{
        {"inline code", test::filled(u"`a` "_qs, length)},
        {"lone backticks", test::filled(u"` "_qs, length)},
        {"open parentheses", test::filled(u"\\( "_qs, length)},
        {"escapes", test::filled(u"\\* "_qs, length)},
        {"soft line breaks", test::filled(u"`a`\n"_qs, length)},
        {"plain text, then pieces", test::filled(u"text "_qs, length - 1024) + test::filled(u"`a` "_qs, 1024)},
    };
    for (const Busy& shape : shapes) {
        SCOPED_TRACE(shape.name);
        QTextDocument document;
        AnswerDocument(document).fill(QString(u"前言\n\n"_qs + shape.paragraph + u"\n\n后记"_qs), false, nullptr);
        QStringList codeLines;
        int mostFragments = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            int fragments = 0;
            for (auto it = block.begin(); !it.atEnd(); ++it)
                ++fragments;
            mostFragments = qMax(mostFragments, fragments);
            if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
                codeLines.append(block.text());
        }
        EXPECT_EQ(document.firstBlock().text(), u"前言"_qs);
        EXPECT_EQ(document.lastBlock().text(), u"后记"_qs);
        EXPECT_EQ(codeLines, shape.paragraph.split(u'\n', Qt::SkipEmptyParts));
        EXPECT_EQ(mostFragments, 1);
    }
}

// An ordinary long answer, dense with code, emphasis, links and long lists, reads as Qt's
// own Markdown reads it.
TEST(AnswerDocumentTest, AnOrdinaryLongAnswerReadsAsQtsMarkdownReadsIt)
{
    const QString answer = test::denseAnswer(50 * 1024);
    QTextDocument plain;
    plain.setMarkdown(answer, QTextDocument::MarkdownDialectGitHub);
    QTextDocument document;
    AnswerDocument(document).fill(answer, false, nullptr);
    EXPECT_EQ(document.toPlainText(), plain.toPlainText());
    const auto codeBlocks = [](const QTextDocument& read) {
        QList<int> numbers;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
                numbers.append(block.blockNumber());
        }
        return numbers;
    };
    EXPECT_EQ(document.blockCount(), plain.blockCount());
    EXPECT_EQ(codeBlocks(document), codeBlocks(plain));
}

// Formulas typeset while the answer streams in turn from source into room for their images,
// in the middle of the answer as at its end: each refill shows what a fresh fill shows.
TEST(AnswerDocumentTest, FormulasTypesetMeanwhileShowAsInAFreshFill)
{
    MathService service;
    QTextDocument document;
    document.setTextWidth(300);
    AnswerDocument answer(document);
    const QString markdown
        = u"速度 $v = \\frac{s}{t}$，面积 $\\sqrt{x^2+y^2}$。\n\n$$\\sum_{i=1}^{n} i$$\n\n- 项 $a_1$\n\n末段 $b^2$"_qs;
    const auto expectFreshShape = [&](const QString& shown) {
        QTextDocument fresh;
        fresh.setTextWidth(300);
        AnswerDocument(fresh).fill(shown, true, &service);
        ASSERT_EQ(shapeOf(document), shapeOf(fresh)) << shown.toStdString();
        ASSERT_EQ(blockRectsOf(document), blockRectsOf(fresh)) << shown.toStdString();
    };
    for (const QString& piece : grownPieces(markdown, 7)) {
        answer.fill(piece, true, &service);
        expectFreshShape(piece);
    }
    ASSERT_TRUE(test::eventually([&] {
        const auto& formulas = answer.extraction().formulas;
        return std::all_of(formulas.cbegin(), formulas.cend(),
                           [&](const auto& taken) { return service.typeset(taken.formula).has_value(); });
    }));
    const QString before = document.toRawText();
    answer.fill(markdown, true, &service);
    EXPECT_NE(document.toRawText(), before) << "the formulas' sources gave way to their room";
    expectFreshShape(markdown);
}

// Until the engine has typeset them, formulas show as muted marks, never as TeX that reads as
// part of the answer; once typeset, the marks give way to room for the images.
TEST(AnswerDocumentTest, AFormulaNotTypesetYetShowsAMarkRatherThanItsSource)
{
    MathService service;
    QTextDocument document;
    AnswerDocument answer(document);
    const QString markdown = u"速度 $v = \\frac{s}{t}$。\n\n$$\\sum_{i=1}^{n} i$$"_qs;
    answer.fill(markdown, false, &service);
    const QString waiting = document.toRawText();
    EXPECT_FALSE(waiting.contains(u"frac"_qs) || waiting.contains(u"sum"_qs)) << waiting.toStdString();
    EXPECT_EQ(waiting.count(AnswerDocument::pendingFormulaMark), 2) << waiting.toStdString();

    ASSERT_TRUE(test::eventually([&] {
        const auto& formulas = answer.extraction().formulas;
        return std::all_of(formulas.cbegin(), formulas.cend(),
                           [&](const auto& taken) { return service.typeset(taken.formula).has_value(); });
    }));
    answer.fill(markdown, false, &service);
    const QString typeset = document.toRawText();
    EXPECT_EQ(typeset.count(AnswerDocument::pendingFormulaMark), 0);
    EXPECT_EQ(typeset.count(QChar::ObjectReplacementCharacter), 2);
}

// A formula wider than its line is given the line's width, less the list's or quote's indent,
// and room below it for the bar that scrolls it, so the text around it keeps to the column; one
// that fits keeps its own width and no more room.
TEST(AnswerDocumentTest, AFormulaWiderThanItsLineTakesTheLineAndRoomBelowForItsBar)
{
    const QString wide
        = u"a_1 + a_2 + a_3 + a_4 + a_5 + a_6 + a_7 + a_8 + a_9 + a_{10} + a_{11} + a_{12} + a_{13} + a_{14}"_qs;
    struct Place {
        const char* name;
        QString markdown;
    };
    const QList<Place> places{
        {"alone", u"Before.\n\n$$"_qs + wide + u"$$\n\nAfter the sum, a sentence long enough to wrap."_qs},
        {"in a list item", u"- Item\n- $$"_qs + wide + u"$$\n- Last item, long enough to wrap at least once."_qs},
        {"in a quote", u"> Quoted $"_qs + wide + u"$ and words after it."_qs},
    };
    MathService service;
    for (const Place& place : places) {
        QTextDocument document;
        AnswerDocument answer(document);
        answer.fill(place.markdown, false, &service);
        ASSERT_TRUE(test::eventually(
            [&] { return service.typeset(answer.extraction().formulas.at(0).formula).has_value(); }));
        answer.fill(place.markdown, false, &service);
        for (const qreal width : {240.0, 326.0, 4000.0}) {
            SCOPED_TRACE(std::string(place.name) + " at " + std::to_string(int(width)));
            document.setTextWidth(width);
            EXPECT_LE(document.size().width(), width + 0.5) << "the text keeps to the column";
            const QList<FormulaPlacement> placements = answer.placements();
            ASSERT_EQ(placements.size(), 1);
            const FormulaPlacement& placed = placements.at(0);
            const QTextBlock block = document.findBlock(placed.position);
            const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineForTextPosition(placed.position - block.position());
            ASSERT_TRUE(line.isValid());
            EXPECT_LE(line.naturalTextWidth(), line.width() + 0.5);
            const QRectF lineRect = line.rect().translated(blockRect.topLeft());
            const bool scrolls = placed.rect.width() > line.width();
            EXPECT_EQ(scrolls, width < 4000);
            EXPECT_NEAR(placed.shownWidth, scrolls ? line.width() : placed.rect.width(), 0.05);
            if (scrolls) {
                EXPECT_GE(placed.rect.top(), lineRect.top() - 0.5);
                EXPECT_LE(placed.rect.bottom() + MathTextObject::scrollBarHeight, lineRect.bottom() + 0.5)
                    << "the bar has room below the formula";
            }
        }
    }
}

// A code line too long for the column wraps, and goes on where its own text begins, under the
// first character after the spaces that indent it.
TEST(AnswerDocumentTest, AWrappedCodeLineGoesOnAtItsIndentation)
{
    const QString longLine = u"return int(math.Ceil(q / per * 1.5)) + int(math.Floor(q * per / 2.5))"_qs;
    struct Indented {
        const char* name;
        QString indentation;
    };
    for (const Indented& indented : {Indented{"four spaces", u"    "_qs}, Indented{"eight spaces", u"        "_qs},
                                     Indented{"none", QString()}}) {
        SCOPED_TRACE(indented.name);
        QTextDocument document;
        document.setTextWidth(200);
        const QString code = u"```go\nfunc f() {\n"_qs + indented.indentation + longLine + u"\n}\n```"_qs;
        AnswerDocument(document).fill(code, false, nullptr);
        const QTextBlock block = document.findBlockByNumber(1);
        ASSERT_TRUE(block.text().endsWith(longLine)) << block.text().toStdString();
        const QTextLayout* lines = block.layout();
        ASSERT_GE(lines->lineCount(), 2);
        const qreal textStart = lines->lineAt(0).cursorToX(int(indented.indentation.size()));
        for (int line = 1; line < lines->lineCount(); ++line)
            EXPECT_NEAR(lines->lineAt(line).x(), textStart, 0.5) << line;
        EXPECT_NEAR(lines->lineAt(0).x(), document.firstBlock().layout()->lineAt(0).x(), 0.5)
            << "the first line starts where the lines before it do";
    }
}

// A piece added at the end reaches the views as a change from the block before the first that
// differs on (whose format is set again, which Qt reports from the end of the block before it),
// so they lay out only the end again; a change before it reaches them from there.
TEST(AnswerDocumentTest, AnUpdateChangesTheDocumentFromItsFirstChangedBlockOn)
{
    QTextDocument document;
    AnswerDocument answer(document);
    int changedFrom = -1;
    QObject::connect(&document, &QTextDocument::contentsChange, &document,
                     [&](int from, int, int) { changedFrom = changedFrom < 0 ? from : qMin(changedFrom, from); });
    const auto changeOf = [&](const QString& markdown) {
        changedFrom = -1;
        answer.fill(markdown, true, nullptr);
        return changedFrom;
    };
    const QString head = u"# 标题\n\n第一段，有 $x$。\n\n1. 一\n2. 二\n\n"_qs;
    changeOf(head + u"末段"_qs);
    const int beforeLast = document.lastBlock().previous().previous().position();
    EXPECT_GT(changeOf(head + u"末段更长"_qs), beforeLast);
    EXPECT_EQ(changeOf(head + u"末段更长"_qs), -1) << "nothing changed";
    EXPECT_GT(changeOf(head + u"末段更长\n\n新的一段"_qs), beforeLast);
    // A third item belongs to the list, which is laid out again whole.
    const int list = document.findBlockByNumber(2).position();
    EXPECT_LT(changeOf(head + u"3. 三"_qs), list);
    EXPECT_EQ(changeOf(u"# 新标题\n\n第一段"_qs), 0);
    EXPECT_EQ(document.availableUndoSteps(), 0) << "replaced ends are not kept";
}

// The views of the document lay it out again on each change it reports: a refill reports as
// many changes for a long answer as for a short one.
TEST(AnswerDocumentTest, ARefillReachesTheViewsAsAFixedNumberOfChanges)
{
    QTextDocument document;
    AnswerDocument answer(document);
    int changes = 0;
    QObject::connect(&document, &QTextDocument::contentsChange, &document, [&] { ++changes; });
    const auto changesOfFill = [&](const QString& markdown) {
        changes = 0;
        answer.fill(markdown, true, nullptr);
        return changes;
    };
    const int shortAnswer = changesOfFill(streamedAnswer.left(40));
    EXPECT_EQ(changesOfFill(streamedAnswer.repeated(8)), shortAnswer);
    EXPECT_EQ(changesOfFill(streamedAnswer.left(40)), shortAnswer);
}

// A shown document that records every resource it is asked for, and loads none.
class RecordingDocument : public QTextDocument {
public:
    QList<QUrl> asked;

    QVariant loadResource(int, const QUrl& name) override
    {
        asked.append(name);
        return {};
    }
};

// An answer is outside input: what its raw HTML or pictures name is neither read while the
// answer is parsed nor when it is laid out and drawn. `/dev/zero` read whole takes all memory.
TEST(AnswerDocumentTest, LoadsNothingAnAnswerNames)
{
    const QStringList answers{
        u"<table background=\"/dev/zero\"><tr><td>a</td></tr></table>"_qs,
        u"<p style=\"background-image: url(/dev/zero)\">a</p>"_qs,
        u"<div style=\"background: url('file:///etc/hostname')\">a</div> $x$"_qs,
        u"Text <span style=\"background-image:url(/etc/hostname)\">a</span> and <img src=\"http://127.0.0.1:9/a.png\">"_qs,
        u"![picture](/dev/zero) ![remote](http://127.0.0.1:9/b.png)"_qs,
    };
    for (const QString& markdown : answers) {
        RecordingDocument document;
        AnswerDocument(document).fill(markdown, false, nullptr);
        document.setTextWidth(400);
        QImage canvas(400, 400, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        document.drawContents(&painter);
        EXPECT_TRUE(document.asked.isEmpty())
            << markdown.toStdString() << ": " << document.asked.value(0).toString().toStdString();
        if (markdown.contains(u'<')) {
            const QString shown = document.toPlainText();
            EXPECT_TRUE(shown.contains(markdown.mid(markdown.indexOf(u'<'), 6)))
                << "raw HTML shows as written: " << shown.toStdString();
        }
    }
}

// Private-use characters in code, escapes and references sit beside formulas: each formula
// shows once, nothing else becomes one, and no placeholder is left in the text.
TEST(AnswerDocumentTest, AnAnswersPrivateUseCharactersStandForNoFormula)
{
    const QStringList answers{
        u"`\uE005` $x$"_qs,
        u"```\n\uE000 \uE001 \uE0B0\n```\n\n$a$ $b$"_qs,
        u"\\\uE003 and &#xE002; with $y$"_qs,
        u"\uF8FF$$z$$\uE000"_qs,
    };
    for (const QString& markdown : answers) {
        QTextDocument document;
        AnswerDocument answer(document);
        answer.fill(markdown, false, nullptr);
        const QString shown = document.toPlainText();
        for (const auto& taken : answer.extraction().formulas)
            EXPECT_EQ(shown.count(taken.source), 1) << markdown.toStdString();
        EXPECT_FALSE(std::any_of(shown.cbegin(), shown.cend(), [](QChar c) {
            return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF;
        })) << shown.toStdString();
    }
}

} // namespace
} // namespace vantoro
