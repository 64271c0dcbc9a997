#pragma once

#include "ui/markdown/math_extraction.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>

class QTextDocument;

namespace vantoro {

class MathService;

// Where a typeset formula sits in a laid-out answer, in document coordinates.
struct FormulaPlacement {
    MathFormula formula;
    QRectF rect;

    friend bool operator==(const FormulaPlacement&, const FormulaPlacement&) = default;
};

// An answer in a text document: Markdown through Qt's parser, each formula as an object sitting
// on the baseline once the math service has typeset it, and as its TeX source until then or when
// it failed. Formulas not typeset yet are requested.
class AnswerDocument {
public:
    explicit AnswerDocument(QTextDocument& document);

    void fill(QStringView markdown, bool streaming, MathService* service);
    // Behind code blocks and spans from the next fill on.
    void setCodeBackground(const QColor& color) { m_codeBackground = color; }
    [[nodiscard]] const MathExtraction& extraction() const { return m_extraction; }
    [[nodiscard]] bool holds(const MathFormula& formula) const;
    // Reads the current layout: call after the document was laid out at its width.
    [[nodiscard]] QList<FormulaPlacement> placements() const;

private:
    // Shaped for the font of the shown document.
    void shapeBlocks(QTextDocument& document, const QFont& font) const;
    void replacePlaceholders(QTextDocument& document, const QFont& font, MathService* service) const;
    void replacePlaceholder(QTextDocument& document, int position, const QFont& textFont, MathService* service) const;

    QTextDocument& m_document;
    MathExtraction m_extraction;
    QColor m_codeBackground = Qt::transparent;
};

} // namespace vantoro
