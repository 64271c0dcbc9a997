#include "ui/markdown/answer_document.h"

#include "ui/markdown/math_text_object.h"
#include "ui/markdown/text_document_tail.h"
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
// Code runs a little smaller than the text around it, at the same scale.
constexpr qreal codeScale = 0.9;

// Reads the answer's Markdown. An answer is outside input: nothing it names is ever loaded.
class ResourcelessDocument final : public QTextDocument {
public:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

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

bool holdsCode(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
}

// Shaping a block looks at whether the next one is there and holds code.
bool nextChangesShape(const QTextDocument& before, const QTextDocument& now, int next)
{
    const QTextBlock then = before.findBlockByNumber(next);
    const QTextBlock changed = now.findBlockByNumber(next);
    return then.isValid() != changed.isValid() || (then.isValid() && holdsCode(then) != holdsCode(changed));
}

// How far a code line's leading spaces reach. A tab has no hanging width: Qt measures its stop
// from where the margin starts, which the hanging line's first line begins before.
qreal indentationWidth(const QString& text, const QFont& font)
{
    qsizetype spaces = 0;
    while (spaces < text.size() && text[spaces] == u' ')
        ++spaces;
    const bool hangs = spaces < text.size() && text[spaces] != u'\t';
    return hangs ? QFontMetricsF(font).horizontalAdvance(QString(spaces, u' ')) : 0;
}

} // namespace

AnswerDocument::AnswerDocument(QTextDocument& document)
    : m_document(document)
    , m_read(std::make_unique<ResourcelessDocument>())
{
    m_read->setUndoRedoEnabled(false);
    m_document.documentLayout()->registerHandler(MathTextObject::type, new MathTextObject(&m_document));
    m_changes = QObject::connect(&m_document, &QTextDocument::contentsChange, &m_document, [this] {
        if (!m_filling)
            m_changedElsewhere = true;
    });
}

AnswerDocument::~AnswerDocument()
{
    QObject::disconnect(m_changes);
}

std::optional<int> AnswerDocument::fill(QStringView markdown, bool streaming, MathService* service)
{
    m_extraction = extractMath(markdown, streaming);
    // Read apart from the shown document, which would fetch the answer's pictures from wherever
    // its Markdown points as soon as it laid them out; none is shown. Raw HTML stays text: Qt's
    // HTML reader loads the pictures and backgrounds it names while it reads them.
    ResourcelessDocument read;
    read.setUndoRedoEnabled(false);
    read.setMarkdown(m_extraction.markdown,
                     QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub)
                         | QTextDocument::MarkdownNoHTML);
    dropPictures(read);
    const QFont font = m_document.defaultFont();
    QList<ShownFormula> formulas = shownFormulas(service);
    const bool sameLook = !m_changedElsewhere && font == m_fontShown && m_codeBackground == m_codeBackgroundShown;
    const int changed = sameLook ? firstChangedBlock(read, formulas) : 0;
    if (changed < 0)
        return std::nullopt;
    // The blocks before are shown as they are; the rest is shaped and replaces the shown
    // document's end, which its views lay out again alone.
    const bool reshapeBefore = changed > 0 && nextChangesShape(*m_read, read, changed);
    const int from = uncutBlock(*m_read, read, reshapeBefore ? changed - 1 : changed);
    m_filling = true;
    replaceBlocksFrom(*m_read, read, from);
    shapeBlocks(read, font, from);
    replacePlaceholders(read, font, service, from);
    replaceBlocksFrom(m_document, read, from);
    m_filling = false;
    m_changedElsewhere = false;
    m_formulasShown = std::move(formulas);
    m_fontShown = font;
    m_codeBackgroundShown = m_codeBackground;
    const QTextBlock first = m_document.findBlockByNumber(from);
    return first.isValid() ? first.position() : m_document.characterCount() - 1;
}

// Formulas not typeset yet are requested again, as each fill asks for them.
QList<AnswerDocument::ShownFormula> AnswerDocument::shownFormulas(MathService* service) const
{
    QList<ShownFormula> shown;
    shown.reserve(m_extraction.formulas.size());
    for (const MathExtraction::Formula& taken : m_extraction.formulas) {
        ShownFormula formula{.taken = taken};
        const std::optional<TypesetFormula> drawing = service ? service->typeset(taken.formula) : std::nullopt;
        if (!drawing && service) {
            service->request(taken.formula);
            formula.waiting = true;
        }
        if (drawing && !drawing->failed()) {
            formula.drawn = true;
            formula.width = drawing->width;
            formula.ascent = drawing->ascent;
            formula.descent = drawing->descent;
        }
        shown.append(formula);
    }
    return shown;
}

// The first block of the new answer that may show otherwise than now: its Markdown read
// otherwise, or a formula in it changed or typeset since. -1 when none.
int AnswerDocument::firstChangedBlock(const QTextDocument& read, const QList<ShownFormula>& formulas) const
{
    const std::optional<int> differs = firstDifferentBlock(*m_read, read);
    const auto common = std::min(formulas.size(), m_formulasShown.size());
    qsizetype same = 0;
    while (same < common && formulas[same] == m_formulasShown[same])
        ++same;
    if (same == formulas.size())
        return differs.value_or(-1);
    const qsizetype position = read.toRawText().indexOf(MathExtraction::placeholder(same));
    const int formulaBlock = position < 0 ? 0 : read.findBlock(int(position)).blockNumber();
    return std::min(differs.value_or(formulaBlock), formulaBlock);
}

void AnswerDocument::replacePlaceholders(QTextDocument& document, const QFont& font, MathService* service,
                                         int fromBlock) const
{
    if (m_extraction.formulas.isEmpty())
        return;
    const QTextBlock first = document.findBlockByNumber(fromBlock);
    if (!first.isValid())
        return;
    QList<int> positions;
    const QString text = document.toRawText();
    for (int position = first.position(); position < text.size(); ++position) {
        const qsizetype index = MathExtraction::formulaIndex(text[position]);
        if (index >= 0 && index < m_extraction.formulas.size())
            positions.append(position);
    }
    // From the end, so replacing one never moves the next.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        replacePlaceholder(document, *it, font, service);
}

// Qt's Markdown leaves paragraphs touching (list items keep the spacing the list gives them),
// code lines unbroken, which a narrow view cuts off, and code in a fixed size of its own. A
// wrapped code line goes on under its own text, not at the block's edge.
void AnswerDocument::shapeBlocks(QTextDocument& document, const QFont& font, int fromBlock) const
{
    const int textPixels = QFontInfo(font).pixelSize();
    const qreal spacing = textPixels * paragraphSpacing;
    const int codePixels = qMax(1, qRound(textPixels * codeScale));
    const auto codeFormat = [&](QTextCharFormat format) {
        format.clearProperty(QTextFormat::FontPointSize);
        format.setProperty(QTextFormat::FontPixelSize, codePixels);
        return format;
    };
    QTextCursor cursor(&document);
    struct CodeSpan {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Shaped once the blocks are walked: a new format may merge fragments the walk still holds.
    QList<CodeSpan> codeSpans;
    for (QTextBlock block = document.findBlockByNumber(fromBlock); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const bool code = format.hasProperty(QTextFormat::BlockCodeLanguage);
        const bool withinCode = code && block.next().blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
        const bool spaced
            = !block.textList() && !withinCode && block.next().isValid() && format.bottomMargin() < spacing;
        if (code) {
            format.setNonBreakableLines(false);
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            QTextCharFormat codeText = codeFormat(block.charFormat());
            cursor.setCharFormat(codeText);
            const qreal hanging = indentationWidth(block.text(), codeText.font().resolve(font));
            format.setLeftMargin(format.leftMargin() + hanging);
            format.setTextIndent(format.textIndent() - hanging);
            // Qt Quick fills a block with the background of the block's own character format.
            codeText.setBackground(m_codeBackground);
            cursor.setBlockCharFormat(codeText);
        } else {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextFragment span = fragment.fragment();
                if (span.charFormat().fontFixedPitch())
                    codeSpans.append({span.position(), span.length(), span.charFormat()});
            }
        }
        if (spaced)
            format.setBottomMargin(spacing);
        if (spaced || code) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }
    for (const CodeSpan& span : std::as_const(codeSpans)) {
        QTextCharFormat shaped = codeFormat(span.format);
        shaped.setBackground(m_codeBackground);
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(shaped);
    }
}

bool AnswerDocument::holds(const MathFormula& formula) const
{
    return std::any_of(m_extraction.formulas.cbegin(), m_extraction.formulas.cend(),
                       [&](const MathExtraction::Formula& taken) { return taken.formula == formula; });
}

void AnswerDocument::replacePlaceholder(QTextDocument& document, int position, const QFont& textFont,
                                        MathService* service) const
{
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    QTextCharFormat format = cursor.charFormat();
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    const qsizetype index = MathExtraction::formulaIndex(document.characterAt(position));
    const MathExtraction::Formula& taken = m_extraction.formulas.at(index);
    if (taken.formula.display && cursor.block().length() == 2) {
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
    }
    const std::optional<TypesetFormula> drawing = service ? service->typeset(taken.formula) : std::nullopt;
    if (!drawing && service) {
        // Until it is typeset a muted mark holds its place: its TeX would read as the answer.
        service->request(taken.formula);
        QTextCharFormat pending = format;
        pending.setBackground(m_codeBackground);
        cursor.insertText(pendingFormulaMark.toString(), pending);
        return;
    }
    if (!drawing || drawing->failed()) {
        cursor.insertText(taken.source, format);
        return;
    }
    const QFont font = format.font().resolve(textFont);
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

QList<FormulaPlacement> AnswerDocument::placements(int from) const
{
    QList<FormulaPlacement> placed;
    const QAbstractTextDocumentLayout* layout = m_document.documentLayout();
    for (QTextBlock block = m_document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.objectType() != MathTextObject::type)
                continue;
            const QTextLayout* lines = block.layout();
            const QRectF blockRect = layout->blockBoundingRect(block);
            // One object per fragment character: a run of formulas shares a format only if equal.
            for (int offset = 0; offset < fragment.fragment().length(); ++offset) {
                const int position = fragment.fragment().position() + offset;
                if (position < from)
                    continue;
                const int inBlock = position - block.position();
                const QTextLine line = lines->lineForTextPosition(inBlock);
                if (!line.isValid())
                    continue;
                const qsizetype index = format.intProperty(MathTextObject::FormulaIndex);
                if (index < 0 || index >= m_extraction.formulas.size())
                    continue;
                const qreal width = format.doubleProperty(MathTextObject::Width);
                const qreal ascent = format.doubleProperty(MathTextObject::Ascent);
                const qreal height = ascent + format.doubleProperty(MathTextObject::Descent);
                const qreal shownWidth = MathTextObject::shownWidth(m_document, position, format);
                const qreal baseline = blockRect.y() + line.y() + line.ascent();
                // Alone on its line when it scrolls: it rests on the bar at the line's foot.
                const qreal top = shownWidth < width
                    ? baseline + line.descent() - MathTextObject::scrollBarHeight - height
                    : baseline - ascent;
                placed.append({
                    .formula = m_extraction.formulas.at(index).formula,
                    .position = position,
                    .rect = QRectF(blockRect.x() + line.cursorToX(inBlock), top, width, height),
                    .shownWidth = shownWidth,
                });
            }
        }
    }
    return placed;
}

} // namespace vantoro
