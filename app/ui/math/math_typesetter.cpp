/*
 * Runs TeX through a script function in a JS engine that is loaded on first use and dropped when a
 * formula is interrupted or throws a C++ exception. Loading and typesetting both run under
 * m_deadline, which can interrupt the script. Failures come back as failed formulas with a
 * message, and the slots emit their signal for them too, so a waiting service gets its answer. A
 * drawing is returned only after its box has passed the size limits.
 */
#include "ui/math/math_typesetter.h"

#include "utils/logging.h"

#include <QFile>
#include <QJSEngine>

#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(mathTypesetterLog, "MathTypesetter")

// MathJax's bundle, like most compiled JS, refers to names it declares further on, and Qt's
// script compiler notes each one on every load. Only those notes are dropped: their category
// carries nothing else, and QT_LOGGING_RULES that name it still decide.
constexpr char scriptCompilerNotes[] = "qt.qml.compiler";
std::atomic<QLoggingCategory::CategoryFilter> otherFilters = nullptr;

// Qt holds one filter at a time, so the one replaced is called first and its decisions on other
// categories stand. It is null until installFilter has returned, hence the check.
void dropScriptCompilerNotes(QLoggingCategory* category)
{
    if (const QLoggingCategory::CategoryFilter others = otherFilters.load())
        others(category);
    if (qstrcmp(category->categoryName(), scriptCompilerNotes) == 0)
        category->setEnabled(QtWarningMsg, false);
}

void quietScriptCompilerNotes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariable("QT_LOGGING_RULES").contains(QLatin1String(scriptCompilerNotes)))
            otherFilters = QLoggingCategory::installFilter(dropScriptCompilerNotes);
    });
}

} // namespace

MathTypesetter::MathTypesetter(QObject* parent)
    : MathTypesetter(Settings(), parent)
{
}

MathTypesetter::MathTypesetter(Settings settings, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
}

MathTypesetter::~MathTypesetter() = default;

bool MathTypesetter::load()
{
    // A failed load is remembered and not tried again, while an engine dropped by typeset leaves
    // no error behind and is loaded anew.
    if (m_engine || !m_loadError.isEmpty())
        return m_engine != nullptr;
    QFile file(m_settings.script);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = u"The math script is missing"_qs;
        qCWarning(mathTypesetterLog) << m_loadError;
        return false;
    }
    const QString script = QString::fromUtf8(file.readAll());
    quietScriptCompilerNotes();
    auto engine = std::make_unique<QJSEngine>();
    QJSValue loaded;
    const bool ran = m_deadline.run(*engine, m_settings.loadTime, [&] {
        loaded = engine->evaluate(script, m_settings.script);
    });
    // Running without an error is not enough: unless the script defines texToSvg, there is nothing
    // for typeset to call.
    if (!ran || loaded.isError() || !engine->globalObject().property(u"texToSvg"_qs).isCallable()) {
        m_loadError = ran ? loaded.toString() : u"The math script was stopped"_qs;
        qCWarning(mathTypesetterLog) << "The math script failed:" << m_loadError;
        return false;
    }
    m_engine = std::move(engine);
    return true;
}

TypesetFormula MathTypesetter::typeset(const MathFormula& formula)
{
    // Counted in UTF-16 units and checked first, so an overlong formula does not even load the
    // engine.
    if (formula.tex.size() > m_settings.maxLength)
        return TypesetFormula::failure(u"The formula is too long"_qs);
    if (!load())
        return TypesetFormula::failure(m_loadError);
    QJSValue drawn;
    bool ran = false;
    try {
        ran = m_deadline.run(*m_engine, m_settings.formulaTime, [&] {
            drawn = m_engine->globalObject().property(u"texToSvg"_qs).call({formula.tex, formula.display});
        });
    } catch (const std::exception& error) {
        // What the script had built is in an unknown state: the next formula gets a new engine.
        m_engine.reset();
        return TypesetFormula::failure(QString::fromLocal8Bit(error.what()));
    }
    if (!ran) {
        // The next formula pays for a fresh load. After stop, the deadline refuses that load too,
        // and the error it leaves makes later formulas fail without running any script.
        m_engine.reset();
        return TypesetFormula::failure(u"The formula took too long"_qs);
    }
    if (drawn.isError())
        return TypesetFormula::failure(drawn.toString());
    if (const QJSValue error = drawn.property(u"error"_qs); error.isString())
        return TypesetFormula::failure(error.toString());
    if (!drawn.isObject() || !drawn.property(u"svg"_qs).isString())
        return TypesetFormula::failure(u"The math script drew nothing"_qs);
    // A missing number reads as NaN here, which bounded rejects as not finite.
    return bounded({
        .svg = drawn.property(u"svg"_qs).toString().toUtf8(),
        .width = drawn.property(u"width"_qs).toNumber(),
        .ascent = drawn.property(u"ascent"_qs).toNumber(),
        .descent = drawn.property(u"descent"_qs).toNumber(),
        .error = {},
    });
}

// A drawing is made an image at the size of its box, so its box is what is bounded.
TypesetFormula MathTypesetter::bounded(TypesetFormula drawn) const
{
    const bool finite = std::isfinite(drawn.width) && std::isfinite(drawn.ascent) && std::isfinite(drawn.descent);
    // Both parts are checked as well as their sum: with a limit of 30, ascent 20 and descent 12
    // fail at 32 together, while 31 and -5 sum to 26 but fail on the ascent alone.
    const bool fits = finite && drawn.width >= 0 && drawn.width <= m_settings.maxWidth
        && std::abs(drawn.ascent) <= m_settings.maxHeight && std::abs(drawn.descent) <= m_settings.maxHeight
        && drawn.ascent + drawn.descent <= m_settings.maxHeight;
    return fits ? drawn : TypesetFormula::failure(u"The formula is too large"_qs);
}

void MathTypesetter::stop()
{
    m_deadline.stop();
}

void MathTypesetter::prepare()
{
    load();
    emit loaded();
}

void MathTypesetter::request(const MathFormula& formula)
{
    emit finished(formula, typeset(formula));
}

} // namespace vantoro
