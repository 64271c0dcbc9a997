#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

namespace vantoro {

// One piece of TeX as the answer wrote it, and whether it stands on a line of its own.
struct MathFormula {
    QString tex;
    bool display = false;

    friend bool operator==(const MathFormula&, const MathFormula&) = default;
};

inline size_t qHash(const MathFormula& formula, size_t seed = 0)
{
    return qHashMulti(seed, formula.tex, formula.display);
}

} // namespace vantoro

Q_DECLARE_METATYPE(vantoro::MathFormula)
