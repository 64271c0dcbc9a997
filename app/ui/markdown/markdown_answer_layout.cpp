/*
 * Fills a text document with an answer and lists its typeset formulas as rows, so a view can draw
 * an image over the space each one takes. Changed inputs lead to refill(), at once or through the
 * event loop, and AnswerDocument reports the position from which the text changed. place() then
 * reads the layout from there and updates the rows. Layout size changes outside a fill also reach
 * place(), for all rows.
 */
#include "ui/markdown/markdown_answer_layout.h"

#include "ui/markdown/math_text_object.h"
#include "ui/math/math_image_provider.h"
#include "ui/math/math_service.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace vantoro {

MarkdownAnswerLayout::MarkdownAnswerLayout(QObject* parent)
    : QAbstractListModel(parent)
{
}

MarkdownAnswerLayout::~MarkdownAnswerLayout() = default;

void MarkdownAnswerLayout::setDocument(QQuickTextDocument* document)
{
    if (m_document == document)
        return;
    // The old document may live on, so its layout must stop calling place() here.
    if (hasDocument())
        m_document->textDocument()->documentLayout()->disconnect(this);
    m_document = document;
    // AnswerDocument holds a reference to its text document, so a new document needs a new one.
    m_answer.reset();
    if (m_document) {
        QTextDocument* text = m_document->textDocument();
        m_answer = std::make_unique<AnswerDocument>(*text);
        // A fill places what it changed once it is done.
        connect(text->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
            // During a fill the document is only partly replaced, and rows read from it then would
            // be wrong.
            if (!m_filling)
                place(0);
        });
    }
    refill();
    emit documentChanged();
}

void MarkdownAnswerLayout::setMarkdown(const QString& markdown)
{
    if (m_markdown == markdown)
        return;
    m_markdown = markdown;
    refill();
    emit markdownChanged();
}

void MarkdownAnswerLayout::setStreaming(bool streaming)
{
    if (m_streaming == streaming)
        return;
    m_streaming = streaming;
    refill();
    emit streamingChanged();
}

void MarkdownAnswerLayout::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    // The colour is only part of the image source, so positions and sizes stand and no refill is
    // needed.
    if (!m_placements.isEmpty())
        emit dataChanged(index(0), index(int(m_placements.size()) - 1), {SourceRole});
    emit colorChanged();
}

void MarkdownAnswerLayout::setCodeBackground(const QColor& color)
{
    if (m_codeBackground == color)
        return;
    m_codeBackground = color;
    scheduleRefill();
    emit codeBackgroundChanged();
}

// The text item hands the same font to the document; the refill waits until it has.
void MarkdownAnswerLayout::setFont(const QFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    scheduleRefill();
    emit fontChanged();
}

qreal MarkdownAnswerLayout::formulaScrollBarHeight()
{
    return MathTextObject::scrollBarHeight;
}

bool MarkdownAnswerLayout::openLink(const QString& link) const
{
    // Only absolute https links with a host are opened. A relative link has an empty scheme and a
    // mailto link another one, so both return false.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_qs || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

MathService* MarkdownAnswerLayout::service()
{
    // Looked up again on each call until one is found, then kept, so the connection and prepare()
    // happen once.
    if (!m_service) {
        m_service = MathImageProvider::serviceOf(qmlEngine(this));
        if (m_service) {
            connect(m_service, &MathService::formulaTypeset, this, [this](const MathFormula& formula) {
                // Formulas this answer does not contain cause no refill.
                if (hasDocument() && m_answer->holds(formula))
                    scheduleRefill();
            });
            // As the view appears, long before its answer's formulas: loading takes seconds.
            m_service->prepare();
        }
    }
    return m_service;
}

// The text item, and with it the document, may go first when a view is torn down.
bool MarkdownAnswerLayout::hasDocument() const
{
    return m_answer && m_document;
}

void MarkdownAnswerLayout::refill()
{
    // Also cancels a queued refill: its lambda finds the flag cleared and does nothing, as this
    // fill already uses the newest values.
    m_refillScheduled = false;
    if (!hasDocument())
        return;
    m_answer->setCodeBackground(m_codeBackground);
    m_filling = true;
    // An empty result means the shown text did not change, so the rows stay valid. Zero is a real
    // position and places everything again.
    const std::optional<int> changedFrom = m_answer->fill(m_markdown, m_streaming, service());
    m_filling = false;
    if (changedFrom)
        place(*changedFrom);
}

// Formulas typeset one after another refill the answer once.
void MarkdownAnswerLayout::scheduleRefill()
{
    if (m_refillScheduled)
        return;
    m_refillScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_refillScheduled)
                refill();
        },
        Qt::QueuedConnection);
}

// The formulas before `from` stay where they are: the blocks above a change are laid out as before.
void MarkdownAnswerLayout::place(int from)
{
    if (!hasDocument())
        return;
    const qreal width = m_document->textDocument()->documentLayout()->documentSize().width();
    if (width != m_documentWidth) {
        m_documentWidth = width;
        emit documentWidthChanged();
    }
    // Rows are in document order, so the first one at or after `from` splits kept from reread.
    // With rows at positions 5, 30, 52 and 80 and `from` 40, two rows are kept. If three formulas
    // are now found from 40 on, rows 2 and 3 are compared and row 4 is inserted.
    const auto kept = std::find_if(m_placements.cbegin(), m_placements.cend(),
                                   [from](const FormulaPlacement& placed) { return placed.position >= from; });
    const auto unchanged = kept - m_placements.cbegin();
    QList<FormulaPlacement> placements(m_placements.cbegin(), kept);
    placements.append(m_answer->placements(from));
    const auto common = std::min(placements.size(), m_placements.size());
    const auto oldSize = m_placements.size();
    // Rows are updated in place rather than by a model reset, so views keep their delegates.
    // Surplus rows leave from the end, whichever formula went, and the loop below rewrites those
    // that shifted.
    if (placements.size() < oldSize) {
        beginRemoveRows({}, int(placements.size()), int(oldSize) - 1);
        m_placements.resize(placements.size());
        endRemoveRows();
    }
    // Starts as an empty range. If rows 2 and 5 differ, one signal covers 2 to 5, including the
    // equal rows between.
    qsizetype firstChanged = common;
    qsizetype lastChanged = -1;
    for (qsizetype row = unchanged; row < common; ++row) {
        if (m_placements[row] == placements[row])
            continue;
        m_placements[row] = placements[row];
        firstChanged = std::min(firstChanged, row);
        lastChanged = row;
    }
    if (lastChanged >= 0)
        emit dataChanged(index(int(firstChanged)), index(int(lastChanged)));
    // oldSize was taken before any removal, so removing and inserting exclude each other.
    if (placements.size() > oldSize) {
        beginInsertRows({}, int(oldSize), int(placements.size()) - 1);
        m_placements.append(placements.mid(oldSize));
        endInsertRows();
    }
}

int MarkdownAnswerLayout::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_placements.size());
}

QVariant MarkdownAnswerLayout::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes, those of another model and rows out of range, so at() below stays
    // within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const FormulaPlacement& placement = m_placements.at(index.row());
    switch (role) {
    case SourceRole:
        return MathImageProvider::source(placement.formula, m_color);
    case XRole:
        return placement.rect.x();
    case YRole:
        return placement.rect.y();
    case WidthRole:
        return placement.rect.width();
    case HeightRole:
        return placement.rect.height();
    case ShownWidthRole:
        return placement.shownWidth;
    default:
        return {};
    }
}

QHash<int, QByteArray> MarkdownAnswerLayout::roleNames() const
{
    return {
        {SourceRole, "image"},       {XRole, "formulaX"},           {YRole, "formulaY"},
        {WidthRole, "formulaWidth"}, {HeightRole, "formulaHeight"}, {ShownWidthRole, "formulaShownWidth"},
    };
}

} // namespace vantoro
