/*
 * Checks formula drawing at three levels: the typesetter turns TeX into an SVG or an error, the
 * service answers requests later through a signal and a lookup, and the image provider hands the
 * service's pictures to QML engines. Tests that go through the service call `request` first and
 * then poll with `eventually`, because the answer does not come back from the call itself. Typeset
 * sizes are in em until a test turns them into pixels.
 */
#include "support/eventually.h"
#include "ui/math/math_image_provider.h"
#include "ui/math/math_service.h"
#include "ui/math/math_typesetter.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {
namespace {

using test::eventually;

// The rows of an image that hold any ink.
std::pair<int, int> inkRows(const QImage& image)
{
    // -1 means no ink yet, so a blank or null image gives {-1, -1}. Such a result passes the
    // caller's check of the top row but fails the one of the bottom row.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels more than half opaque count, which leaves out faint smoothed edges. One
            // such pixel settles the row, so the scan moves on to the next.
            if (qAlpha(image.pixel(x, y)) > 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

struct FormulaCase {
    const char* name;
    MathFormula formula;
    // Bounds in em: a sane formula is neither a dot nor a page.
    qreal minHeight;
    qreal maxWidth;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the bytes of the struct.
void PrintTo(const FormulaCase& row, std::ostream* out) { *out << row.name; }

class TypesetFormulaTest : public testing::TestWithParam<FormulaCase> {
protected:
    static MathTypesetter& typesetter()
    {
        // The rows share one typesetter, built at first use, so a later row runs on an engine that
        // has already set the earlier formulas.
        static MathTypesetter loaded;
        return loaded;
    }
};

TEST_P(TypesetFormulaTest, DrawsAFlatSvgOfSaneSizeWithInkFromTopToBottom)
{
    const FormulaCase& row = GetParam();
    const TypesetFormula drawn = typesetter().typeset(row.formula);
    ASSERT_FALSE(drawn.failed()) << drawn.error.toStdString();
    EXPECT_EQ(drawn.svg.count("<svg"), 1) << "QtSvg skips nested drawings";
    EXPECT_GE(drawn.ascent + drawn.descent, row.minHeight);
    EXPECT_GT(drawn.width, 0.3);
    EXPECT_LT(drawn.width, row.maxWidth);
    EXPECT_LT(drawn.ascent + drawn.descent, 6.0);

    constexpr int em = 40;
    // Rounded up so that no part of a pixel is cut off: a width of 2.01 em is 80.4 pixels at 40 to
    // the em and becomes 81.
    const QSize size(qCeil(drawn.width * em), qCeil((drawn.ascent + drawn.descent) * em));
    MathService service;
    // The lambda returns an image, so it can hold only EXPECT checks: a failed ASSERT returns
    // without a value.
    const QImage image = [&] {
        service.request(row.formula);
        EXPECT_TRUE(eventually([&] { return service.typeset(row.formula).has_value(); }));
        return service.image(row.formula, Qt::black, size);
    }();
    // Fatal, because the ink bounds below are fractions of this height and mean nothing for an
    // image of another size.
    ASSERT_EQ(image.size(), size);
    // Ink reaches both ends: a stretched delimiter drawn whole, no piece lost.
    const auto [top, bottom] = inkRows(image);
    // For a height of 120 pixels the first inked row must be 20 or less and the last one 100 or
    // more.
    EXPECT_LE(top, size.height() / 6);
    EXPECT_GE(bottom, size.height() * 5 / 6);
}

// The row's name becomes part of the test's name, so it must be unique here and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formulas, TypesetFormulaTest, testing::Values(
    FormulaCase{"fraction", {u"\\frac{a+b}{2}"_qs, false}, 1.1, 3},
    FormulaCase{"root", {u"\\sqrt{x^2+1}"_qs, false}, 0.9, 5},
    FormulaCase{"sum", {u"\\sum_{i=1}^{n} i = \\frac{n(n+1)}{2}"_qs, true}, 2.0, 12},
    FormulaCase{"matrix", {u"\\begin{pmatrix}1 & 0 & 0\\\\0 & 1 & 0\\\\0 & 0 & 1\\end{pmatrix}"_qs, true}, 3.5, 8},
    FormulaCase{"stretchy_delimiters", {u"\\left[\\left(\\frac{\\frac{a}{b}}{\\frac{c}{d}}\\right)\\right]"_qs, true},
                2.2, 6},
    FormulaCase{"table_rules", {u"\\begin{array}{c|c}a & b\\\\\\hline c & d\\end{array}"_qs, true}, 2.0, 4},
    FormulaCase{"chinese_text", {u"\\text{速度} = \\frac{s}{t}"_qs, false}, 1.0, 8}),
    [](const testing::TestParamInfo<FormulaCase>& row) { return std::string(row.param.name); });

TEST(MathTypesetter, DrawsTableRulesWithAStrokeWidth)
{
    MathTypesetter typesetter;
    const TypesetFormula drawn =
        typesetter.typeset({u"\\begin{array}{c|c}a & b\\\\\\hline c & d\\end{array}"_qs, true});
    ASSERT_FALSE(drawn.failed());
    // The bar in `c|c` and the one \hline make two lines, and the next check expects just as many
    // stroke widths.
    EXPECT_EQ(drawn.svg.count("<line"), 2);
    EXPECT_EQ(drawn.svg.count("stroke-width=\"70\""), 2);
}

TEST(MathTypesetter, ReportsBrokenTexAsAFailureWithItsReason)
{
    MathTypesetter typesetter;
    // An unclosed group, an unknown macro and a doubled superscript. One typesetter takes all
    // three, so the second and third also run right after a failure.
    for (const QString& tex : {u"\\frac{a"_qs, u"\\undefinedmacro{x}"_qs, u"x^^"_qs}) {
        const TypesetFormula drawn = typesetter.typeset({tex, false});
        EXPECT_TRUE(drawn.failed()) << tex.toStdString();
        EXPECT_FALSE(drawn.error.isEmpty()) << tex.toStdString();
    }
    // A failure leaves the engine fit for the next formula.
    EXPECT_FALSE(typesetter.typeset({u"x"_qs, false}).failed());
}

// Lives outside the test because a Qt message handler is a plain function pointer, and a lambda
// that captures a local list does not convert to one.
QStringList loadMessages;

// MathJax's script loads without a note of Qt's script compiler for each name it uses before
// declaring it, and every other message still comes out.
TEST(MathTypesetter, LoadsItsScriptWithoutTheCompilersNotes)
{
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { loadMessages.append(message); });
    MathTypesetter typesetter;
    const bool loaded = typesetter.load();
    // A C string is streamed without quotes, so the recorded message equals the expected text
    // exactly.
    qWarning() << "still heard";
    // The handler serves the whole process. It is put back before the first ASSERT, which could
    // otherwise leave the test with the recording handler still installed.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loadMessages, QStringList{u"still heard"_qs});
}

TEST(MathService, TypesetsAFormulaAskedForTwiceOnce)
{
    MathService service;
    // Attached before the first request, so that no signal can be missed.
    QSignalSpy typeset(&service, &MathService::formulaTypeset);
    const MathFormula twice{u"\\sqrt{2}"_qs, false};
    const MathFormula after{u"y"_qs, false};
    service.request(twice);
    service.request(twice);
    service.request(after);
    // Waits on the formula asked for last. The counts below need the answer for `twice` to have
    // come by then as well.
    ASSERT_TRUE(eventually([&] { return service.typeset(after).has_value(); }));
    // This third request comes when the answer is already held. Processing events lets a signal
    // that is already queued arrive before the counting.
    service.request(twice);
    QCoreApplication::processEvents();
    const auto countOf = [&](const MathFormula& formula) {
        return std::count_if(typeset.cbegin(), typeset.cend(),
                             [&](const QList<QVariant>& arguments) { return arguments.at(0).value<MathFormula>() == formula; });
    };
    EXPECT_EQ(countOf(twice), 1);
    EXPECT_EQ(countOf(after), 1);
}

TEST(MathService, KeepsAFailureAsTheFormulasAnswer)
{
    MathService service;
    const MathFormula broken{u"\\frac{"_qs, false};
    service.request(broken);
    ASSERT_TRUE(eventually([&] { return service.typeset(broken).has_value(); }));
    // An optional with a value means only that the formula was answered; `failed()` tells how it
    // went. A failed formula gives a null image at whatever size is asked for.
    EXPECT_TRUE(service.typeset(broken)->failed());
    EXPECT_TRUE(service.image(broken, Qt::black, {20, 20}).isNull());
}

TEST(MathImageProvider, TwoEnginesShareOneServiceAndItsCache)
{
    MathService service;
    QQmlEngine mainEngine;
    QQmlEngine cardEngine;
    MathImageProvider::install(mainEngine, service);
    MathImageProvider::install(cardEngine, service);
    ASSERT_EQ(MathImageProvider::serviceOf(&mainEngine), &service);
    ASSERT_EQ(MathImageProvider::serviceOf(&cardEngine), &service);
    EXPECT_EQ(MathImageProvider::serviceOf(nullptr), nullptr);

    const MathFormula formula{u"\\frac{1}{x}"_qs, false};
    QSignalSpy typeset(&service, &MathService::formulaTypeset);
    service.request(formula);
    ASSERT_TRUE(eventually([&] { return typeset.count() == 1; }));

    const QUrl source = MathImageProvider::source(formula, QColor(u"#336699"_qs));
    // Cuts the address down to the id a provider is given: without scheme and authority a slash
    // and the id remain, and `mid(1)` drops the slash.
    const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    auto* mainProvider = static_cast<MathImageProvider*>(mainEngine.imageProvider(u"math"_qs));
    auto* cardProvider = static_cast<MathImageProvider*>(cardEngine.imageProvider(u"math"_qs));
    QSize size;
    const QImage fromMain = mainProvider->requestImage(id, &size, {60, 80});
    // Asks for the same id and size as the main engine did. The check below compares the addresses
    // of the pixels, not their values, so an equal picture drawn a second time would fail it.
    const QImage fromCard = cardProvider->requestImage(id, &size, {60, 80});
    ASSERT_FALSE(fromMain.isNull());
    EXPECT_EQ(size, QSize(60, 80));
    // The card's engine got the very image the main one drew, and nothing was typeset again.
    EXPECT_EQ(fromMain.constBits(), fromCard.constBits());
    service.request(formula);
    QCoreApplication::processEvents();
    EXPECT_EQ(typeset.count(), 1);
}

TEST(MathImageProvider, CarriesAnyTexThroughTheImageAddress)
{
    MathService service;
    MathImageProvider provider(service);
    // `%`, `/` and `#` have meanings of their own in a URL: escape, path separator and start of
    // the fragment. A bare `#` would cut the id short, and the Chinese character needs encoding
    // too.
    const MathFormula formula{u"50\\% / \\text{元} \\#x"_qs, false};
    service.request(formula);
    ASSERT_TRUE(eventually([&] { return service.typeset(formula).has_value(); }));
    // Rules out broken TeX first, so that a null image below can only point to the trip through
    // the address or the drawing.
    ASSERT_FALSE(service.typeset(formula)->failed()) << service.typeset(formula)->error.toStdString();
    const QUrl source = MathImageProvider::source(formula, Qt::black);
    const QString id = source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    EXPECT_FALSE(provider.requestImage(id, nullptr, {40, 20}).isNull());
}

} // namespace
} // namespace vantoro
