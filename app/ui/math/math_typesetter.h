#pragma once

#include "ui/math/math_formula.h"
#include "ui/math/typeset_formula.h"

#include <QObject>

#include <memory>

class QJSEngine;

namespace vantoro {

// MathJax in a JS engine of its own: lives on the math service's thread and turns TeX into SVG
// there, loading the script on the first formula.
class MathTypesetter final : public QObject {
    Q_OBJECT

public:
    explicit MathTypesetter(QObject* parent = nullptr);
    ~MathTypesetter() override;

    // Loads MathJax unless it is loaded; false when the script does not run.
    bool load();
    [[nodiscard]] TypesetFormula typeset(const MathFormula& formula);

public slots:
    void request(const vantoro::MathFormula& formula);

signals:
    void finished(const vantoro::MathFormula& formula, const vantoro::TypesetFormula& result);

private:
    std::unique_ptr<QJSEngine> m_engine;
    QString m_loadError;
};

} // namespace vantoro
