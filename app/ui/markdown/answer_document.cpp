#include "ui/markdown/answer_document.h"

#include "ui/markdown/math_text_object.h"
#include "ui/math/math_service.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace vantoro {

namespace {

// MathJax's letters run smaller than the sans text around them; at this scale their x-heights meet.
constexpr qreal mathScale = 1.15;
// Room between paragraphs and around a formula on a line of its own, in the text's em.
constexpr qreal paragraphSpacing = 0.5;

struct ReservedBox {
    QTextCharFormat::VerticalAlignment alignment;
    qreal height;
};

// The box Qt's layout is asked for so that a formula's ink above and below the baseline fits:
// a baseline object keeps the font's descent; a middle one sits half an x-height high.
ReservedBox reservedBox(qreal ascent, qreal descent, const QFont& font)
{
    const QFontMetricsF metrics(font);
    if (descent <= metrics.descent())
        return {QTextCharFormat::AlignBaseline, ascent + metrics.descent()};
    const qreal halfX = metrics.xHeight() / 2;
    return {QTextCharFormat::AlignMiddle, qMax(2 * ascent - halfX, 2 * descent + halfX)};
}

void dropPictures(QTextDocument& document)
{
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            for (int offset = 0; offset < fragment.length(); ++offset)
                positions.append(fragment.position() + offset);
        }
    }
    QTextCursor cursor(&document);
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

} // namespace

AnswerDocument::AnswerDocument(QTextDocument& document)
    : m_document(document)
{
    m_document.documentLayout()->registerHandler(MathTextObject::type, new MathTextObject(&m_document));
}

void AnswerDocument::fill(QStringView markdown, bool streaming, MathService* service)
{
    m_extraction = extractMath(markdown, streaming);
    // Read apart from the shown document, which would fetch the answer's pictures from wherever
    // its Markdown points as soon as it laid them out; none is shown.
    QTextDocument read;
    read.setMarkdown(m_extraction.markdown, QTextDocument::MarkdownDialectGitHub);
    dropPictures(read);
    // One change for the document's views: each change lays the whole document out again.
    QTextCursor editing(&m_document);
    editing.beginEditBlock();
    m_document.clear();
    editing.insertFragment(QTextDocumentFragment(&read));
    shapeBlocks();
    replacePlaceholders(service);
    editing.endEditBlock();
}

void AnswerDocument::replacePlaceholders(MathService* service)
{
    if (m_extraction.formulas.isEmpty())
        return;
    QList<int> positions;
    const QString text = m_document.toRawText();
    for (int position = 0; position < text.size(); ++position) {
        if (MathExtraction::formulaIndex(text[position]) >= 0)
            positions.append(position);
    }
    // From the end, so replacing one never moves the next.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        replacePlaceholder(*it, service);
}

// Qt's Markdown leaves paragraphs touching (list items keep the spacing the list gives them) and
// code lines unbroken, which a narrow view cuts off.
void AnswerDocument::shapeBlocks()
{
    const qreal spacing = QFontInfo(m_document.defaultFont()).pixelSize() * paragraphSpacing;
    QTextCursor cursor(&m_document);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const bool code = format.nonBreakableLines();
        const bool withinCode = code && block.next().blockFormat().nonBreakableLines();
        const bool spaced
            = !block.textList() && !withinCode && block.next().isValid() && format.bottomMargin() < spacing;
        if (!spaced && !code)
            continue;
        if (spaced)
            format.setBottomMargin(spacing);
        format.setNonBreakableLines(false);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

bool AnswerDocument::holds(const MathFormula& formula) const
{
    return std::any_of(m_extraction.formulas.cbegin(), m_extraction.formulas.cend(),
                       [&](const MathExtraction::Formula& taken) { return taken.formula == formula; });
}

void AnswerDocument::replacePlaceholder(int position, MathService* service)
{
    QTextCursor cursor(&m_document);
    cursor.setPosition(position + 1);
    QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    const qsizetype index = MathExtraction::formulaIndex(m_document.characterAt(position));
    const MathExtraction::Formula& taken = m_extraction.formulas.at(index);
    if (taken.formula.display && cursor.block().length() == 2) {
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
    }
    const std::optional<TypesetFormula> drawing = service ? service->typeset(taken.formula) : std::nullopt;
    if (!drawing) {
        if (service)
            service->request(taken.formula);
        cursor.insertText(taken.source, format);
        return;
    }
    if (drawing->failed()) {
        cursor.insertText(taken.source, format);
        return;
    }
    const QFont font = format.font().resolve(m_document.defaultFont());
    const qreal em = QFontInfo(font).pixelSize() * mathScale;
    const ReservedBox box = reservedBox(drawing->ascent * em, drawing->descent * em, font);
    format.setObjectType(MathTextObject::type);
    format.setVerticalAlignment(box.alignment);
    format.setProperty(MathTextObject::FormulaIndex, int(index));
    format.setProperty(MathTextObject::Width, drawing->width * em);
    format.setProperty(MathTextObject::Height, box.height);
    format.setProperty(MathTextObject::Ascent, drawing->ascent * em);
    format.setProperty(MathTextObject::Descent, drawing->descent * em);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QList<FormulaPlacement> AnswerDocument::placements() const
{
    QList<FormulaPlacement> placed;
    const QAbstractTextDocumentLayout* layout = m_document.documentLayout();
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.objectType() != MathTextObject::type)
                continue;
            const QTextLayout* lines = block.layout();
            const QRectF blockRect = layout->blockBoundingRect(block);
            // One object per fragment character: a run of formulas shares a format only if equal.
            for (int offset = 0; offset < fragment.fragment().length(); ++offset) {
                const int inBlock = fragment.fragment().position() + offset - block.position();
                const QTextLine line = lines->lineForTextPosition(inBlock);
                if (!line.isValid())
                    continue;
                const qreal ascent = format.doubleProperty(MathTextObject::Ascent);
                const qreal baseline = blockRect.y() + line.y() + line.ascent();
                const qsizetype index = format.intProperty(MathTextObject::FormulaIndex);
                placed.append({
                    .formula = m_extraction.formulas.at(index).formula,
                    .rect = QRectF(blockRect.x() + line.cursorToX(inBlock), baseline - ascent,
                                   format.doubleProperty(MathTextObject::Width),
                                   ascent + format.doubleProperty(MathTextObject::Descent)),
                });
            }
        }
    }
    return placed;
}

} // namespace vantoro
