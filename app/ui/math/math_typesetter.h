#pragma once

#include "ui/math/math_formula.h"
#include "ui/math/script_deadline.h"
#include "ui/math/typeset_formula.h"

#include <QObject>

#include <chrono>
#include <memory>

class QJSEngine;

namespace vantoro {

// MathJax in a JS engine of its own: lives on the math service's thread and turns TeX into SVG
// there, loading the script on the first formula. An answer is outside input, so each formula is
// bounded: too long, too slow or too large to draw, it fails, and the answer shows its source.
class MathTypesetter final : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString script = u":/math/tex_to_svg.js"_qs;
        std::chrono::milliseconds loadTime{60'000};
        std::chrono::milliseconds formulaTime{2'000};
        qsizetype maxLength = 2'000;
        // The drawing's box in em.
        qreal maxWidth = 60;
        qreal maxHeight = 30;
    };

    explicit MathTypesetter(QObject* parent = nullptr);
    explicit MathTypesetter(Settings settings, QObject* parent = nullptr);
    ~MathTypesetter() override;

    // Loads MathJax unless it is loaded; false when the script does not run.
    bool load();
    [[nodiscard]] TypesetFormula typeset(const MathFormula& formula);
    // From any thread: ends the formula being typeset and fails every later one at once.
    void stop();

public slots:
    void request(const vantoro::MathFormula& formula);
    // Loads the engine ahead of the first formula.
    void prepare();

signals:
    void finished(const vantoro::MathFormula& formula, const vantoro::TypesetFormula& result);
    void loaded();

private:
    [[nodiscard]] TypesetFormula bounded(TypesetFormula drawn) const;

    Settings m_settings;
    ScriptDeadline m_deadline;
    std::unique_ptr<QJSEngine> m_engine;
    QString m_loadError;
};

} // namespace vantoro
