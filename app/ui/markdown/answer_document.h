#pragma once

#include "ui/markdown/math_extraction.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaObject>
#include <QRectF>

#include <memory>
#include <optional>

class QTextDocument;

namespace vantoro {

class MathService;

// Where a typeset formula sits in a laid-out answer: its character in the document, its box in
// document coordinates, and how much of its width its line shows (less when it scrolls there).
struct FormulaPlacement {
    MathFormula formula;
    int position = 0;
    QRectF rect;
    qreal shownWidth = 0;

    friend bool operator==(const FormulaPlacement&, const FormulaPlacement&) = default;
};

// An answer in a text document: Markdown through Qt's parser, each formula as an object sitting
// on the baseline once the math service has typeset it, as a muted mark until then, and as its
// TeX source when it failed or no service typesets. Formulas not typeset yet are requested.
class AnswerDocument {
public:
    // A formula waiting for the math service: an ellipsis between thin spaces, on the code background.
    static constexpr QStringView pendingFormulaMark = u"\u2009\u22EF\u2009";

    explicit AnswerDocument(QTextDocument& document);
    ~AnswerDocument();
    AnswerDocument(const AnswerDocument&) = delete;
    AnswerDocument& operator=(const AnswerDocument&) = delete;

    // The position from which the shown document now reads otherwise; none when it is unchanged.
    std::optional<int> fill(QStringView markdown, bool streaming, MathService* service);
    // Behind code blocks and spans from the next fill on.
    void setCodeBackground(const QColor& color) { m_codeBackground = color; }
    [[nodiscard]] const MathExtraction& extraction() const { return m_extraction; }
    [[nodiscard]] bool holds(const MathFormula& formula) const;
    // The formulas from position `from` on. Reads the current layout: call after the document
    // was laid out at its width.
    [[nodiscard]] QList<FormulaPlacement> placements(int from = 0) const;

private:
    // How a formula was put into the document: as typeset, or as source while pending or failed.
    struct ShownFormula {
        MathExtraction::Formula taken;
        // Not typeset yet: it shows as a mark, and as its source once it fails.
        bool waiting = false;
        bool drawn = false;
        qreal width = 0;
        qreal ascent = 0;
        qreal descent = 0;

        friend bool operator==(const ShownFormula& a, const ShownFormula& b)
        {
            return a.taken.formula == b.taken.formula && a.taken.source == b.taken.source && a.waiting == b.waiting
                && a.drawn == b.drawn
                && a.width == b.width && a.ascent == b.ascent && a.descent == b.descent;
        }
    };

    [[nodiscard]] QList<ShownFormula> shownFormulas(MathService* service) const;
    [[nodiscard]] int firstChangedBlock(const QTextDocument& read, const QList<ShownFormula>& formulas) const;
    // Shaped for the font of the shown document, from a block on.
    void shapeBlocks(QTextDocument& document, const QFont& font, int fromBlock) const;
    void replacePlaceholders(QTextDocument& document, const QFont& font, MathService* service, int fromBlock) const;
    void replacePlaceholder(QTextDocument& document, int position, const QFont& textFont, MathService* service) const;

    QTextDocument& m_document;
    MathExtraction m_extraction;
    QColor m_codeBackground = Qt::transparent;
    // The shown document's Markdown as read last, before it was shaped, to find what a new
    // answer changes; with the formulas, font and background it was shown with.
    std::unique_ptr<QTextDocument> m_read;
    QList<ShownFormula> m_formulasShown;
    QFont m_fontShown;
    QColor m_codeBackgroundShown;
    // Whether the shown document was changed by others since it was last filled.
    bool m_changedElsewhere = true;
    bool m_filling = false;
    QMetaObject::Connection m_changes;
};

} // namespace vantoro
