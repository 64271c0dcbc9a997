/*
 * Feeds Markdown with TeX formulas to the answer view in an offscreen window and checks what a
 * reader sees and does: typeset images, wrapping, sideways scrolling, code looks and links. A
 * fixture owns the math service and the window; one helper loads the view, and the others find its
 * formula images and text document by object name, so a view has to be loaded first. Images arrive
 * asynchronously, so tests wait for the expected number before measuring. Some tests fill a second
 * AnswerDocument over the displayed document and compare its placements with the layout or the
 * images.
 */
#include "support/eventually.h"
#include "ui/core/themes/theme.h"
#include "ui/markdown/answer_document.h"
#include "ui/markdown/markdown_answer_layout.h"
#include "ui/math/math_image_provider.h"
#include "ui/math/math_service.h"
#include "ui/qml_window.h"
#include "ui/shots.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFontInfo>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::eventually;

// Five formulas here typeset and a sixth, `\frac{1`, is broken, so tests wait for 5 images, or for
// 6 once the wide formula is appended. Adding or removing a formula means changing those counts.
const QString englishAnswer = uR"(## Worked answer

The speed is $v = \frac{s}{t}$, so doubling the time halves it. For the area we need $\sqrt{x^2 + y^2}$ and the sum

$$\sum_{i=1}^{n} i = \frac{n(n+1)}{2}$$

A rotation is the matrix
$$R = \begin{pmatrix}\cos\theta & -\sin\theta\\ \sin\theta & \cos\theta\end{pmatrix}$$

- Large brackets: $\left(\frac{a}{b}\right)^2$ stay whole.
- Prices like $5 and $10 stay text, as does `$code$`.
- A broken formula shows its source: $\frac{1$.

```python
def total(n):
    return n * (n + 1) // 2  # $not math$
```

See [the notes](https://example.com/notes) for more.)"_qs;

// Also holds five good formulas and a broken one, so both languages share the count of 5. The
// inline formulas touch the characters around them, and the only code is `$x$`.
const QString chineseAnswer = uR"(## 解答

速度$v=\frac{s}{t}$米每秒，时间加倍时速度减半。勾股定理给出$c=\sqrt{a^2+b^2}$，求和公式为

$$\sum_{i=1}^{n} i = \frac{n(n+1)}{2}$$

旋转矩阵：
$$R = \begin{pmatrix}\cos\theta & -\sin\theta\\ \sin\theta & \cos\theta\end{pmatrix}$$

- 大括号$\left(\frac{a}{b}\right)^2$完整显示。
- 价格 $5 和 $10 保持原样，代码 `$x$` 也是。
- 写错的公式显示原文：$\frac{1$。

详见[说明](https://example.com/notes)。)"_qs;

// The answer view in an offscreen window whose engine has the math service's images.
class MarkdownAnswerViewTest : public testing::Test {
protected:
    MarkdownAnswerViewTest() { MathImageProvider::install(m_window.engine(), m_service); }

    // Gives back null when nothing was loaded. The width is set only after the view exists, so it
    // holds whatever the window's size is.
    QQuickItem* show(const QString& markdown, int width = 600)
    {
        QQuickItem* view = m_window.load(u"MarkdownAnswerView {}"_qs, {{u"markdown"_qs, markdown}});
        if (view)
            view->setWidth(width);
        return view;
    }

    [[nodiscard]] QList<QQuickItem*> formulas() const { return m_window.findAll(u"markdownAnswerFormula"_qs); }
    // Where a formula's image is in the text item, as far as its line is scrolled.
    [[nodiscard]] QRectF boxOf(const QQuickItem* formula) const
    {
        return formula->mapRectToItem(m_window.find(u"markdownAnswerText"_qs),
                                      QRectF(0, 0, formula->width(), formula->height()));
    }
    // This is the document the view displays, not a copy: a test that fills it changes what is on
    // screen, and the caller must not delete it.
    [[nodiscard]] QTextDocument* document() const
    {
        auto* text = m_window.find(u"markdownAnswerText"_qs);
        return text->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    }
    [[nodiscard]] bool formulasShown(int count) const
    {
        return eventually([&] {
            // The images are looked up again on each poll, since a refill may add or drop some
            // while waiting. The count must match exactly: with 5 expected, a sixth image keeps
            // this false until the time runs out.
            const auto shown = formulas();
            return shown.size() == count && std::all_of(shown.cbegin(), shown.cend(), [](QQuickItem* image) {
                       return image->property("status").toInt() == 1; // Image.Ready
                   });
        });
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the engine's image provider was given this service.
    MathService m_service;
    test::QmlWindow m_window{{700, 900}};
};

class MarkdownAnswerShotTest : public MarkdownAnswerViewTest, public testing::WithParamInterface<test::Shot> { };

TEST_P(MarkdownAnswerShotTest, ShowsTypesetFormulasOverTheirRoomAndBrokenOnesAsSource)
{
    const test::Shot& shot = GetParam();
    m_window.resize(shot.size);
    show(shot.language == u"zh"_qs ? chineseAnswer : englishAnswer, shot.size.width() - 32);
    ASSERT_TRUE(formulasShown(5));
    // The broken formula holds a waiting mark until the engine has given up on it.
    EXPECT_TRUE(eventually([&] { return document()->toPlainText().contains(u"$\\frac{1$"_qs); }))
        << document()->toPlainText().toStdString();
    m_window.settle();
    const QString text = document()->toPlainText();
    EXPECT_TRUE(text.contains(u"$5"_qs) && text.contains(u"$10"_qs));
    // The left side fits the Chinese answer, whose one code span is `$x$`; the right side fits the
    // English one, which needs both its code span and the dollars in its Python comment.
    EXPECT_TRUE(text.contains(u"$x$"_qs) || (text.contains(u"$code$"_qs) && text.contains(u"$not math$"_qs)));
    EXPECT_FALSE(text.contains(u"\\sqrt"_qs));
    const auto shown = formulas();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRectF rect = boxOf(shown[i]);
        EXPECT_GT(rect.width(), 8);
        EXPECT_GT(rect.height(), 8);
        // Starting at i + 1 compares each pair once, 10 pairs for five images, and never an image
        // with itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(rect.intersects(boxOf(shown[j]))) << i << ' ' << j;
    }
    EXPECT_TRUE(m_window.warnings().isEmpty()) << m_window.warnings().join(u'\n').toStdString();
    test::keepPicture(m_window.grab(), test::shotFileName({u"markdown-answer"_qs, shot.language, shot.size}));
}

INSTANTIATE_TEST_SUITE_P(Answers, MarkdownAnswerShotTest,
                         testing::Values(test::Shot{u"answer"_qs, u"en"_qs, {1280, 832}},
                                         test::Shot{u"answer"_qs, u"en"_qs, {390, 844}},
                                         test::Shot{u"answer"_qs, u"zh"_qs, {1280, 832}},
                                         test::Shot{u"answer"_qs, u"zh"_qs, {390, 844}}),
                         test::shotName);

// The engine loads as an answer view appears, not when its first formula streams in.
TEST_F(MarkdownAnswerViewTest, AnAnswerViewLoadsTheMathEngineBeforeAnyFormula)
{
    ASSERT_NE(show(u"请稍候"_qs), nullptr);
    EXPECT_TRUE(eventually([&] { return m_service.isPrepared(); }, std::chrono::seconds(60)));
}

TEST_F(MarkdownAnswerViewTest, ReservesLineRoomForEachFormulasInkAboveAndBelowTheBaseline)
{
    show(englishAnswer, 320);
    ASSERT_TRUE(formulasShown(5));
    QTextDocument* text = document();
    AnswerDocument answer(*text);
    // Fills the displayed document again to learn the placements. The images have to be ready by
    // now, because the five placements are read at once with no further wait.
    answer.fill(englishAnswer, false, &m_service);
    const QList<FormulaPlacement> placements = answer.placements();
    ASSERT_EQ(placements.size(), 5);
    for (const FormulaPlacement& placed : placements) {
        // The line the formula sits on holds all of it.
        const int position = text->documentLayout()->hitTest(placed.rect.center(), Qt::FuzzyHit);
        // hitTest counts from the start of the document, while a block's layout counts from the
        // start of the block and places its lines relative to it. So position 130 in a block that
        // begins at 100 is 30 in its layout, and the line's rectangle is moved by the block's
        // corner before it is compared.
        const QTextBlock block = text->findBlock(position);
        const QRectF blockRect = text->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        ASSERT_TRUE(line.isValid());
        const QRectF lineRect = line.rect().translated(blockRect.topLeft());
        EXPECT_GE(placed.rect.top(), lineRect.top() - 0.5) << placed.formula.tex.toStdString();
        EXPECT_LE(placed.rect.bottom(), lineRect.bottom() + 0.5) << placed.formula.tex.toStdString();
    }
}

TEST_F(MarkdownAnswerViewTest, AFormulaStillOpenWhileStreamingWaitsAndShowsWhenClosed)
{
    QQuickItem* view = show(u"Start"_qs);
    view->setProperty("streaming", true);
    // The formula is still open, so the document shows only what comes before it. The check
    // follows without a wait, so the refill has to happen as the property is set.
    view->setProperty("markdown", u"Start $\\frac{a}{"_qs);
    EXPECT_EQ(document()->toPlainText(), u"Start"_qs);
    view->setProperty("markdown", u"Start $\\frac{a}{b}$ end"_qs);
    EXPECT_TRUE(formulasShown(1));
    // U+FFFC is the one character that stands for an inline object in a QTextDocument, so the
    // whole formula counts as a single character between the words.
    EXPECT_EQ(document()->toPlainText(), u"Start \uFFFC end"_qs);
}

// A refill places again only the formulas from its change on: streamed piece by piece, then
// changed near its start so that every later formula moves down, the answer's images sit
// where a fresh look at the laid-out document puts them.
TEST_F(MarkdownAnswerViewTest, FormulasStreamedInAndMovedByAnEarlierChangeSitWhereTheLayoutPutsThem)
{
    QQuickItem* view = show(englishAnswer);
    ASSERT_TRUE(formulasShown(5));
    view->setProperty("streaming", true);
    // Prefixes grow by nine characters, so the stream first cuts the shown answer down to `##
    // Worked` and later breaks off inside formulas. The changed answer comes straight after the
    // last prefix.
    for (qsizetype length = 9; length < englishAnswer.size(); length += 9)
        view->setProperty("markdown", englishAnswer.left(length));
    const QString changed = u"An opening line.\n\n"_qs + englishAnswer;
    view->setProperty("markdown", changed);
    ASSERT_TRUE(formulasShown(5));

    // The boxes are read before the fresh fill, because that fill works on the same document and
    // could move what is being measured.
    QList<QRectF> shown;
    for (const QQuickItem* image : formulas())
        shown.append(boxOf(image));
    AnswerDocument fresh(*document());
    fresh.fill(changed, true, &m_service);
    QList<QRectF> laidOut;
    for (const FormulaPlacement& placed : fresh.placements())
        laidOut.append(placed.rect);
    // The two lists may come in different orders, so both are sorted by height first and then
    // across: a box at y 10, x 200 goes before one at y 40, x 5.
    const auto inReadingOrder
        = [](const QRectF& a, const QRectF& b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::sort(shown.begin(), shown.end(), inReadingOrder);
    std::sort(laidOut.begin(), laidOut.end(), inReadingOrder);
    EXPECT_EQ(shown, laidOut);
}

const QString wideFormulaAnswer = uR"(Before the sum.

$$a_1 + a_2 + a_3 + a_4 + a_5 + a_6 + a_7 + a_8 + a_9 + a_{10} + a_{11} + a_{12} = \sum_{i=1}^{12} a_i$$

After the sum.)"_qs;

// At 980 pixels the session's answer column is about 240 wide: a formula wider than that scrolls
// on its own line, within reach of its bar and of a wheel turned sideways or with Shift held,
// while the text around it keeps to the column and wraps.
TEST_F(MarkdownAnswerViewTest, AFormulaWiderThanTheColumnScrollsOnItsOwnLine)
{
    const QString answer = wideFormulaAnswer + u" It goes on long enough to wrap in a narrow column."_qs;
    QQuickItem* view = show(answer, 240);
    ASSERT_TRUE(formulasShown(1));
    m_window.settle();
    QQuickItem* formula = formulas().at(0);
    QQuickItem* line = m_window.findShown(u"markdownAnswerFormulaLine"_qs);
    ASSERT_TRUE(line);
    // Without this the checks below would say nothing about scrolling, as the formula would fit.
    ASSERT_GT(formula->width(), view->width());
    EXPECT_TRUE(line->property("wide").toBool());
    EXPECT_LE(line->x() + line->width(), view->width() + 0.5);
    QQuickItem* bar = m_window.findShown(u"markdownAnswerFormulaLineBar"_qs);
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_GE(bar->mapToItem(line, QPointF()).y(), formula->height() - 0.5) << "the bar lies below the formula";

    // Only the formula's own line may scroll. The scroller around the whole answer stays idle, and
    // neither the view nor the document may grow to the formula's width.
    EXPECT_FALSE(m_window.find(u"markdownAnswerSideways"_qs)->property("wide").toBool());
    EXPECT_FALSE(m_window.find(u"markdownAnswerSidewaysBar"_qs)->isVisible());
    EXPECT_LE(view->implicitWidth(), view->width() + 0.5);
    QTextDocument* text = document();
    EXPECT_LE(text->size().width(), view->width() + 0.5);
    const QTextBlock after = text->lastBlock();
    ASSERT_TRUE(after.text().startsWith(u"After"_qs));
    EXPECT_GT(after.layout()->lineCount(), 1) << "the paragraph after it wraps";
    EXPECT_GE(text->documentLayout()->blockBoundingRect(after).top(),
              line->mapToItem(m_window.find(u"markdownAnswerText"_qs), QPointF(0, line->height())).y() - 0.5)
        << "the formula's line and its bar stay above the next paragraph";

    // Each turn takes the formula to one end of its line; the answer stays where it is.
    struct Turn {
        const char* name;
        // Qt counts 120 for one notch of a usual wheel, so 12000 is a hundred notches, enough to
        // run into the end of the line.
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        qreal end;
    };
    // The order matters: each row starts where the one before it stopped, so a turn to the start
    // has something to scroll back.
    const Turn turns[]{
        {"sideways to the end", {-12000, 0}, Qt::NoModifier, 1},
        {"sideways to the start", {12000, 0}, Qt::NoModifier, 0},
        {"down with Shift to the end", {0, -12000}, Qt::ShiftModifier, 1},
        {"up with Shift to the start", {0, 12000}, Qt::ShiftModifier, 0},
    };
    const QPoint over = line->mapToScene(QPointF(line->width() / 2, line->height() / 2)).toPoint();
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        QWheelEvent wheel(over, m_window.window().mapToGlobal(over), {}, turn.angle, Qt::NoButton, turn.modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window.window(), &wheel);
        m_window.settle();
        // At either end the formula's edge meets the line's edge. A formula 400 wide in a line of
        // 240 scrolls by 160 at most, so its right edge lands at 400 - 160 = 240; back at the
        // start its left edge lands at 0.
        const QPointF edge = formula->mapToItem(line, QPointF(turn.end * formula->width(), 0));
        EXPECT_NEAR(edge.x(), turn.end * line->width(), 0.5);
        EXPECT_EQ(m_window.find(u"markdownAnswerSideways"_qs)->property("contentX").toReal(), 0.0);
    }
}

TEST_F(MarkdownAnswerViewTest, AnAnswerThatFitsNeitherScrollsSidewaysNorTakesTheWheel)
{
    // The outer view is 200 high while its content is as tall as the answer, which gives the wheel
    // something to scroll.
    ASSERT_TRUE(m_window.load(uR"(
        Item {
            id: root
            property string markdown
            Flickable {
                objectName: "outer"
                width: 300; height: 200
                contentHeight: answer.height
                MarkdownAnswerView { id: answer; width: 300; markdown: root.markdown }
            }
        })"_qs,
                              {{u"markdown"_qs, QString(englishAnswer + u"\n\n"_qs + wideFormulaAnswer)}}));
    ASSERT_TRUE(formulasShown(6));
    m_window.settle();
    QQuickItem* outer = m_window.find(u"outer"_qs);
    // The wheel turned down over the answer and its wide formula scrolls the view around it.
    const QPoint centre = outer->mapToScene(QPointF(150, 100)).toPoint();
    QWheelEvent wheel(centre, m_window.window().mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&m_window.window(), &wheel);
    // The position is polled because a Flickable may move over several frames.
    EXPECT_TRUE(eventually([&] { return outer->property("contentY").toReal() > 0; }));

    QQuickItem* narrow = show(englishAnswer, 300);
    ASSERT_TRUE(narrow);
    EXPECT_FALSE(m_window.find(u"markdownAnswerSideways"_qs)->property("wide").toBool());
    EXPECT_FALSE(m_window.find(u"markdownAnswerSidewaysBar"_qs)->isVisible());
}

// Code keeps the theme's code background and grows with the user's text size like the words.
TEST_F(MarkdownAnswerViewTest, CodeHasItsBackgroundAndFollowsTheTextSize)
{
    // The theme is one shared instance, so the scale is put back even when an ASSERT leaves the
    // test early; otherwise later tests in the process would run at 1.5.
    const auto restoreScale = qScopeGuard([] { Theme::instance().setFontScale(1.0); });
    QQuickItem* view = show(u"Call `area(r)` first.\n\n```python\ndef area(r):\n    return r * r\n```"_qs, 500);
    ASSERT_TRUE(view);
    // A fragment's format may set only part of its font. Resolving against the document's default
    // fills in the rest, and QFontInfo then tells the size really used.
    const auto pixelsOf = [&](const QTextCharFormat& format) {
        return QFontInfo(format.font().resolve(document()->defaultFont())).pixelSize();
    };
    const auto codeLooks = [&] {
        // Sizes start at 0, so a code block or span that is not found fails the 0.9 comparisons
        // instead of slipping through.
        struct {
            int textPixels = 0, blockPixels = 0, spanPixels = 0;
            QColor blockBackground, spanBackground;
        } looks;
        looks.textPixels = QFontInfo(document()->defaultFont()).pixelSize();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            // A fenced block is known by its language property, here `python`. With several such
            // blocks the last one's values remain.
            if (block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage)) {
                looks.blockPixels = pixelsOf(block.begin().fragment().charFormat());
                looks.blockBackground = block.charFormat().background().color();
                continue;
            }
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().text() == u"area(r)"_qs) {
                    looks.spanPixels = pixelsOf(fragment.fragment().charFormat());
                    looks.spanBackground = fragment.fragment().charFormat().background().color();
                }
            }
        }
        return looks;
    };
    const auto before = codeLooks();
    EXPECT_EQ(before.blockBackground, Theme::tileFill());
    EXPECT_EQ(before.spanBackground, Theme::tileFill());
    // Code is nine tenths of the text: 16 pixels give 14.4, and the slack of 1 accepts 14 or 15
    // but not 13.
    EXPECT_NEAR(before.blockPixels, before.textPixels * 0.9, 1);
    EXPECT_NEAR(before.spanPixels, before.textPixels * 0.9, 1);

    Theme::instance().setFontScale(1.5);
    // Text and code are awaited one after the other, as they may not change in the same step; the
    // looks are taken afresh once both have grown.
    ASSERT_TRUE(eventually([&] { return codeLooks().textPixels > before.textPixels; }));
    ASSERT_TRUE(eventually([&] { return codeLooks().blockPixels > before.blockPixels; }));
    const auto after = codeLooks();
    EXPECT_NEAR(after.blockPixels, after.textPixels * 0.9, 1);
    EXPECT_NEAR(after.spanPixels, after.textPixels * 0.9, 1);
}

// The session's answer column: about 240 wide in a 980 window, 500 in a 1280 one, 326 on a
// phone. Every formula lies within the column and scrolls on its line to its end.
class MarkdownAnswerColumnShotTest : public MarkdownAnswerViewTest, public testing::WithParamInterface<test::Shot> { };

TEST_P(MarkdownAnswerColumnShotTest, KeepsEveryFormulaWithinReach)
{
    const test::Shot& shot = GetParam();
    // A width of 390 gives 390 - 64 = 326, 980 gives 240, and 1280 is no longer below the second
    // limit and gives 500. The test window is just 40 wider than that column.
    const int column = shot.size.width() < 700 ? shot.size.width() - 64 : shot.size.width() < 1280 ? 240 : 500;
    m_window.resize({column + 40, 1400});
    const QString answer = (shot.language == u"zh"_qs ? chineseAnswer : englishAnswer) + u"\n\n"_qs + wideFormulaAnswer;
    QQuickItem* view = show(answer, column);
    ASSERT_TRUE(formulasShown(6));
    m_window.settle();
    EXPECT_FALSE(m_window.find(u"markdownAnswerSideways"_qs)->property("wide").toBool());
    for (QQuickItem* line : m_window.findAll(u"markdownAnswerFormulaLine"_qs)) {
        EXPECT_LE(line->x() + line->width(), column + 0.5);
        const auto* formula = line->findChild<QQuickItem*>(u"markdownAnswerFormula"_qs);
        ASSERT_TRUE(formula) << "each formula in a line of its own";
        // The content width bounds how far the line scrolls, so a formula wider than it would have
        // an end nobody can reach.
        EXPECT_LE(formula->width(), line->property("contentWidth").toReal() + 0.5);
    }
    EXPECT_TRUE(m_window.warnings().isEmpty()) << m_window.warnings().join(u'\n').toStdString();
    const QImage picture = m_window.grab().copy(0, 0, column + 40, qCeil(view->height()) + 20);
    test::keepPicture(picture, test::shotFileName({u"markdown-answer-column"_qs, shot.language, shot.size}));
}

INSTANTIATE_TEST_SUITE_P(Columns, MarkdownAnswerColumnShotTest,
                         testing::Values(test::Shot{u"column"_qs, u"en"_qs, {980, 832}},
                                         test::Shot{u"column"_qs, u"en"_qs, {1280, 832}},
                                         test::Shot{u"column"_qs, u"en"_qs, {390, 844}},
                                         test::Shot{u"column"_qs, u"zh"_qs, {980, 832}},
                                         test::Shot{u"column"_qs, u"zh"_qs, {1280, 832}},
                                         test::Shot{u"column"_qs, u"zh"_qs, {390, 844}}),
                         test::shotName);

// Records the links the desktop would open.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // The desktop services call this by its name with the URL, so it has to remain a slot called
    // open that takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(MarkdownAnswerViewTest, OpensOnlyHttpsLinksAndOnlyOnATap)
{
    OpenedLinks opened;
    // A handler for each scheme used below means a link that does get opened is recorded here
    // instead of reaching the desktop.
    for (const char* scheme : {"https", "http", "file", "javascript", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
    // Declared after the recorder, so it runs first on leaving and no handler is left pointing at
    // a destroyed object.
    const auto unset = qScopeGuard([] {
        for (const char* scheme : {"https", "http", "file", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    });
    show(u"[safe](https://example.com/a) [plain](http://example.com/b) [script](javascript:alert(1)) "
         u"[local](file:///etc/passwd) [mail](mailto:a@example.com)"_qs);
    m_window.settle();
    auto* text = m_window.find(u"markdownAnswerText"_qs);
    const auto tap = [&](const QString& word, bool drag) {
        // One past the word's start puts the cursor rectangle between its first two letters, well
        // on the link. In `safe plain` the second word starts at 5, so position 6 is used.
        const int position = int(document()->toPlainText().indexOf(word)) + 1;
        QRectF rect;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        const QPoint at = text->mapToScene(rect.center()).toPoint();
        QTest::mousePress(&m_window.window(), Qt::LeftButton, {}, at);
        if (drag)
            QTest::mouseMove(&m_window.window(), at + QPoint(0, 60));
        QTest::mouseRelease(&m_window.window(), Qt::LeftButton, {}, drag ? at + QPoint(0, 60) : at);
        m_window.settle();
    };
    // The drag comes first, while the list is still empty, so a URL found in it can only come from
    // the drag.
    tap(u"safe"_qs, true);
    EXPECT_TRUE(opened.urls.isEmpty()) << "a press that became a drag opens nothing";
    for (const QString& word : {u"safe"_qs, u"plain"_qs, u"script"_qs, u"local"_qs, u"mail"_qs})
        tap(word, false);
    // Comparing the whole list shows at once that the https link opened one time and the other
    // four schemes did not.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(u"https://example.com/a"_qs)});
}

} // namespace
} // namespace vantoro

#include "markdown_answer_view_test.moc"
