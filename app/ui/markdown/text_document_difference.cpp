/*
 * Compares two documents block by block and turns the first mismatch into a character position.
 * The block number found is first moved back until it neither cuts a list or table nor follows a
 * table's edge in either document. Numbers and positions mean the same in both documents up to
 * there, because the blocks before the mismatch are equal.
 */
#include "ui/markdown/text_document_difference.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace vantoro {

namespace {

// Each document numbers its objects itself, so equal content can carry different indexes. The
// formats are taken by value so that the index can be dropped from the copies.
bool sameFormat(QTextFormat a, QTextFormat b)
{
    a.clearProperty(QTextFormat::ObjectIndex);
    b.clearProperty(QTextFormat::ObjectIndex);
    return a == b;
}

QTextTable* tableOf(const QTextBlock& block)
{
    return QTextCursor(block).currentTable();
}

// The block a list or table starts at: what may not be cut off from it.
int firstBlockOf(const QTextBlock& block)
{
    int first = block.blockNumber();
    if (const QTextList* list = block.textList())
        first = qMin(first, list->item(0).blockNumber());
    if (const QTextTable* table = tableOf(block))
        first = qMin(first, table->cellAt(0, 0).firstCursorPosition().blockNumber());
    return first;
}

bool sameFragments(const QTextBlock& a, const QTextBlock& b)
{
    auto x = a.begin();
    auto y = b.begin();
    for (; !x.atEnd() && !y.atEnd(); ++x, ++y) {
        if (x.fragment().length() != y.fragment().length()
            || !sameFormat(x.fragment().charFormat(), y.fragment().charFormat()))
            return false;
    }
    return x.atEnd() && y.atEnd();
}

bool sameList(const QTextList* a, const QTextList* b)
{
    if (!a || !b)
        return a == b;
    return a->item(0).blockNumber() == b->item(0).blockNumber() && sameFormat(a->format(), b->format());
}

bool sameTable(const QTextTable* a, const QTextTable* b)
{
    if (!a || !b)
        return a == b;
    return a->firstPosition() == b->firstPosition() && a->rows() == b->rows() && a->columns() == b->columns()
        && sameFormat(a->format(), b->format());
}

bool sameBlock(const QTextBlock& a, const QTextBlock& b)
{
    return a.length() == b.length() && a.text() == b.text() && sameFormat(a.blockFormat(), b.blockFormat())
        && sameFormat(a.charFormat(), b.charFormat()) && sameList(a.textList(), b.textList())
        && sameTable(tableOf(a), tableOf(b)) && sameFragments(a, b);
}

// Moves `first` back until no list or table of either document runs across it.
int uncut(const QTextDocument& document, int first)
{
    // A list can go on after blocks that are outside it, so later blocks are looked at too. With a
    // list in blocks 3 to 5 and `first` at 5, the result is 3.
    for (QTextBlock block = document.findBlockByNumber(first); block.isValid(); block = block.next()) {
        const int start = firstBlockOf(block);
        if (start < first)
            return start;
    }
    return first;
}

// Whether the block `number` starts right after a paragraph's end rather than at a table's edge.
bool followsParagraph(const QTextDocument& document, int number)
{
    const QTextBlock block = document.findBlockByNumber(number);
    return !block.isValid() || document.characterAt(block.position() - 1) == QChar::ParagraphSeparator;
}

} // namespace

std::optional<int> firstDifference(const QTextDocument& shown, const QTextDocument& wanted)
{
    QTextBlock a = shown.begin();
    QTextBlock b = wanted.begin();
    while (a.isValid() && b.isValid() && sameBlock(a, b)) {
        a = a.next();
        b = b.next();
    }
    if (!a.isValid() && !b.isValid())
        return std::nullopt;
    int first = a.isValid() ? a.blockNumber() : b.blockNumber();
    // Moving back for one document may land inside a list or table of the other, so this repeats
    // until nothing moves. It ends because `first` only falls and stops at 0.
    for (int earlier = -1; earlier != first;) {
        earlier = first;
        first = uncut(wanted, uncut(shown, first));
        if (first > 0 && !(followsParagraph(shown, first) && followsParagraph(wanted, first)))
            --first;
    }
    if (first == 0)
        return 0;
    // From the end of the block before, so the replacing blocks bring their own block formats.
    const QTextBlock from = wanted.findBlockByNumber(first);
    // The block may be missing in `wanted`: with blocks a, b, c shown and a, b wanted, `first` is
    // 2 and characterCount() is 4, so the result is 3, the end of b in both.
    return (from.isValid() ? from.position() : wanted.characterCount()) - 1;
}

} // namespace vantoro
