/*
 * Holds the typesetter and its service to their limits. One fixture writes a small script to a
 * temporary folder and points the settings at it, so that a formula's text can make the engine
 * loop, recurse, throw or return nonsense; the later tests keep the default settings and use
 * oversized formulas and macro definitions. The usual pattern is a formula that fails or defines
 * something, followed by a plain one on the same engine. An endless formula is ended by the time
 * limit, by `stop()` from another thread or by destroying the service.
 */
#include "support/eventually.h"
#include "ui/math/math_service.h"
#include "ui/math/math_typesetter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// A stand-in for MathJax whose `texToSvg` misbehaves as the formula asks, and draws a small box
// for any other formula.
const QString misbehavingScript = uR"(var texToSvg = function (source, display) {
    if (source === 'forever') for (;;) {}
    if (source === 'recurse') return (function deeper(n) { return deeper(n + 1) + 1; })(0);
    if (source === 'throw error') throw new Error('broken');
    if (source === 'throw text') throw 'broken';
    if (source === 'number') return 42;
    if (source === 'not finite') return { svg: '<svg/>', width: NaN, ascent: 1, descent: 0 };
    if (source === 'huge box') return { svg: '<svg/>', width: 1e9, ascent: 1e9, descent: 1e9 };
    return { svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -500 1000 1000"/>',
             width: 1, ascent: 0.5, descent: 0.5 };
};)"_qs;

class MathTypesetterBoundsTest : public testing::Test {
protected:
    MathTypesetterBoundsTest()
    {
        // The file closes, and so is flushed, when the constructor returns, before a test can make
        // a typesetter that reads it.
        QFile file(m_dir.filePath(u"script.js"_qs));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(misbehavingScript.toUtf8());
    }

    // Sets only the script and the time limit; the other settings keep their defaults.
    [[nodiscard]] MathTypesetter::Settings scripted(std::chrono::milliseconds formulaTime) const
    {
        MathTypesetter::Settings settings;
        settings.script = m_dir.filePath(u"script.js"_qs);
        settings.formulaTime = formulaTime;
        return settings;
    }

    // Removed together with the fixture, after the test's local typesetters and services are gone.
    QTemporaryDir m_dir;
};

// Whatever the script does with a formula, the formula fails with a reason, the process goes
// on, and the next formula is drawn.
TEST_F(MathTypesetterBoundsTest, AScriptThatMisbehavesFailsOnlyThatFormula)
{
    // Only the time limit can end 'forever', so this value also sets how long that case takes.
    MathTypesetter typesetter(scripted(200ms));
    for (const QString& tex : {u"forever"_qs, u"recurse"_qs, u"throw error"_qs, u"throw text"_qs, u"number"_qs,
                               u"not finite"_qs, u"huge box"_qs}) {
        const TypesetFormula drawn = typesetter.typeset({tex, false});
        EXPECT_TRUE(drawn.failed()) << tex.toStdString();
        EXPECT_FALSE(drawn.error.isEmpty()) << tex.toStdString();
        // Run after each bad formula rather than once at the end, so the message names the one
        // that broke the engine.
        const TypesetFormula next = typesetter.typeset({u"x"_qs, false});
        EXPECT_FALSE(next.failed()) << "after " << tex.toStdString() << ": " << next.error.toStdString();
    }
}

// Quitting stops a formula that would never end instead of waiting for it.
TEST_F(MathTypesetterBoundsTest, StopEndsTheFormulaBeingTypesetAndEveryLaterOne)
{
    // With a limit of a day, only `stop()` can end the loop while the test runs. If it did not,
    // the join below would hang.
    MathTypesetter typesetter(scripted(24h));
    TypesetFormula endless;
    std::thread worker([&] { endless = typesetter.typeset({u"forever"_qs, false}); });
    // Nothing makes the worker reach `typeset` before this call. Stopping is expected to last, so
    // the formula has to fail in either order.
    typesetter.stop();
    // The worker writes `endless` without a lock, so it may be read only after the join.
    worker.join();
    EXPECT_TRUE(endless.failed());
    EXPECT_TRUE(typesetter.typeset({u"x"_qs, false}).failed()) << "stopped for good";
}

TEST_F(MathTypesetterBoundsTest, DestroyingTheServiceStopsTheEngineThread)
{
    auto service = std::make_unique<MathService>(scripted(24h));
    const MathFormula small{u"x"_qs, false};
    service->request(small);
    // An answer to the small formula shows that the engine is up and has its script before the
    // endless one is sent.
    ASSERT_TRUE(eventually([&] { return service->typeset(small).has_value(); }));
    service->request({u"forever"_qs, false});
    // Returning from here is the whole check: a service that waited for the formula would hold the
    // test for up to 24 hours.
    service.reset();
}

struct BoundCase {
    const char* name;
    QString tex;
};

void PrintTo(const BoundCase& row, std::ostream* out) { *out << row.name; }

class MathFormulaBoundsTest : public testing::TestWithParam<BoundCase> {
protected:
    static MathTypesetter& typesetter()
    {
        static MathTypesetter loaded;
        return loaded;
    }
};

// A formula too long to typeset in time, or too large to draw, shows as its source.
TEST_P(MathFormulaBoundsTest, FailsAndLeavesTheEngineFitForTheNext)
{
    const TypesetFormula drawn = typesetter().typeset({GetParam().tex, true});
    // Should the formula pass after all, the message shows the size of its box, which tells which
    // bound let it through.
    EXPECT_TRUE(drawn.failed()) << drawn.width << " x " << drawn.ascent + drawn.descent;
    EXPECT_FALSE(typesetter().typeset({u"\\frac{a}{b}"_qs, false}).failed());
}

// The first row is sized from the default limit: an even limit of 1000 gives 500 times "x+" and a
// final "y", 1001 characters and so one too many. The others are short sources with huge results,
// too large in both directions, in width, in height above the baseline or in depth below it.
INSTANTIATE_TEST_SUITE_P(Bounds, MathFormulaBoundsTest, testing::Values(
    BoundCase{"too_long", u"x+"_qs.repeated(MathTypesetter::Settings().maxLength / 2) + u'y'},
    BoundCase{"huge_rule", u"\\rule{1000em}{1000em}"_qs},
    BoundCase{"too_wide", u"a\\hspace{200em}b"_qs},
    BoundCase{"too_tall", u"\\rule{1em}{100em}"_qs},
    BoundCase{"too_deep", u"\\lower{100em}{x}"_qs}),
    [](const testing::TestParamInfo<BoundCase>& row) { return std::string(row.param.name); });

// Definitions made in one formula are gone in the next, here and in every other view.
TEST(MathTypesetter, EachFormulaStartsFromTheSameMacros)
{
    MathTypesetter typesetter;
    // Taken before anything is redefined, as the reference for the comparison after \renewcommand.
    const TypesetFormula plainFraction = typesetter.typeset({u"\\frac{a}{b}"_qs, false});
    ASSERT_FALSE(plainFraction.failed());

    // Each pair sets a formula that defines and uses a name, then one that only uses it. The
    // second must fail, since the name is unknown again.
    EXPECT_FALSE(typesetter.typeset({u"\\def\\x{y}\\x"_qs, false}).failed());
    EXPECT_TRUE(typesetter.typeset({u"\\x"_qs, false}).failed());
    EXPECT_FALSE(typesetter.typeset({u"\\newcommand{\\half}{\\frac12}\\half"_qs, false}).failed());
    EXPECT_TRUE(typesetter.typeset({u"\\half"_qs, false}).failed());
    EXPECT_FALSE(typesetter.typeset({u"\\DeclareMathOperator{\\dist}{dist}\\dist"_qs, false}).failed());
    EXPECT_TRUE(typesetter.typeset({u"\\dist"_qs, false}).failed());

    // Here \frac is reduced to its first argument. The next fraction must match the first SVG
    // character for character, so even a slight trace of the change would show.
    EXPECT_FALSE(typesetter.typeset({u"\\renewcommand{\\frac}[2]{#1}\\frac{a}{b}"_qs, false}).failed());
    const TypesetFormula fractionAfter = typesetter.typeset({u"\\frac{a}{b}"_qs, false});
    EXPECT_EQ(fractionAfter.svg, plainFraction.svg);

    EXPECT_FALSE(typesetter.typeset({u"\\definecolor{mine}{RGB}{1,2,3}\\color{mine}{x}"_qs, false}).failed());
    // The colour 1,2,3 is #010203 in hex. Only its absence is checked, so it does not matter
    // whether the undefined name fails or is drawn in another colour.
    EXPECT_FALSE(typesetter.typeset({u"\\color{mine}{x}"_qs, false}).svg.contains("#010203"));

    // Within a single document a second use of the same label is an error, so the next formula
    // passes only if labels are forgotten in between.
    EXPECT_FALSE(typesetter.typeset({u"x\\label{eq}"_qs, true}).failed());
    EXPECT_FALSE(typesetter.typeset({u"y\\label{eq}"_qs, true}).failed()) << "a label is no one else's";
}

} // namespace
} // namespace vantoro
