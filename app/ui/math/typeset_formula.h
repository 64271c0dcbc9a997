#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace vantoro {

// A formula as MathJax drew it: SVG text and its box in em, measured from the baseline.
// An empty drawing is a formula that failed; `error` then says why.
struct TypesetFormula {
    QByteArray svg;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    QString error;

    [[nodiscard]] static TypesetFormula failure(const QString& why)
    {
        TypesetFormula failed;
        failed.error = why;
        return failed;
    }
    [[nodiscard]] bool failed() const { return svg.isEmpty(); }
};

} // namespace vantoro

Q_DECLARE_METATYPE(vantoro::TypesetFormula)
