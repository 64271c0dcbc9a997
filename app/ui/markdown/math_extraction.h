#pragma once

#include "ui/math/math_formula.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace vantoro {

// An answer's Markdown with its mathematics taken out, so the Markdown parser never sees TeX:
// each formula is one placeholder character, `placeholder(index)`, in `markdown`.
struct MathExtraction {
    struct Formula {
        MathFormula formula;
        QString source; // as written, delimiters included
    };

    QString markdown;
    QList<Formula> formulas;

    [[nodiscard]] static QChar placeholder(qsizetype index);
    // The formula a character stands for, or -1.
    [[nodiscard]] static qsizetype formulaIndex(QChar character);
};

// Finds $…$, $$…$$, \(…\) and \[…\] outside code. A dollar opens only before a non-space and
// closes only after one and before a non-digit, so prices stay text. While an answer streams in,
// a formula still open at its end is left out until it closes.
[[nodiscard]] MathExtraction extractMath(QStringView markdown, bool streaming);

} // namespace vantoro
