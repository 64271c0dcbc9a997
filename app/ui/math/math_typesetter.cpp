#include "ui/math/math_typesetter.h"

#include "utils/logging.h"

#include <QFile>
#include <QJSEngine>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(mathTypesetterLog, "MathTypesetter")

const auto mathScriptPath = u":/math/tex_to_svg.js"_qs;

} // namespace

MathTypesetter::MathTypesetter(QObject* parent)
    : QObject(parent)
{
}

MathTypesetter::~MathTypesetter() = default;

bool MathTypesetter::load()
{
    if (m_engine || !m_loadError.isEmpty())
        return m_engine != nullptr;
    QFile file(mathScriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = u"The math script is missing"_qs;
        qCWarning(mathTypesetterLog) << m_loadError;
        return false;
    }
    auto engine = std::make_unique<QJSEngine>();
    const QJSValue loaded = engine->evaluate(QString::fromUtf8(file.readAll()), mathScriptPath);
    if (loaded.isError() || !engine->globalObject().property(u"texToSvg"_qs).isCallable()) {
        m_loadError = loaded.toString();
        qCWarning(mathTypesetterLog) << "The math script failed:" << m_loadError;
        return false;
    }
    m_engine = std::move(engine);
    return true;
}

TypesetFormula MathTypesetter::typeset(const MathFormula& formula)
{
    if (!load())
        return TypesetFormula::failure(m_loadError);
    QJSValue texToSvg = m_engine->globalObject().property(u"texToSvg"_qs);
    const QJSValue drawn = texToSvg.call({formula.tex, formula.display});
    if (drawn.isError())
        return TypesetFormula::failure(drawn.toString());
    if (const QJSValue error = drawn.property(u"error"_qs); error.isString())
        return TypesetFormula::failure(error.toString());
    return {
        .svg = drawn.property(u"svg"_qs).toString().toUtf8(),
        .width = drawn.property(u"width"_qs).toNumber(),
        .ascent = drawn.property(u"ascent"_qs).toNumber(),
        .descent = drawn.property(u"descent"_qs).toNumber(),
        .error = {},
    };
}

void MathTypesetter::request(const MathFormula& formula)
{
    emit finished(formula, typeset(formula));
}

} // namespace vantoro
