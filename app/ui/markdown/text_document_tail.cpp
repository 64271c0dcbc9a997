#include "ui/markdown/text_document_tail.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

namespace vantoro {

namespace {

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

// Where the blocks from `block` on start: after the end of the block before.
int startOf(const QTextDocument& document, int block)
{
    if (block == 0)
        return 0;
    const QTextBlock from = document.findBlockByNumber(block);
    return (from.isValid() ? from.position() : document.characterCount()) - 1;
}

} // namespace

std::optional<int> firstDifferentBlock(const QTextDocument& a, const QTextDocument& b)
{
    QTextBlock x = a.begin();
    QTextBlock y = b.begin();
    while (x.isValid() && y.isValid() && sameBlock(x, y)) {
        x = x.next();
        y = y.next();
    }
    if (!x.isValid() && !y.isValid())
        return std::nullopt;
    return x.isValid() ? x.blockNumber() : y.blockNumber();
}

int uncutBlock(const QTextDocument& a, const QTextDocument& b, int block)
{
    for (int earlier = -1; earlier != block;) {
        earlier = block;
        block = uncut(b, uncut(a, block));
        if (block > 0 && !(followsParagraph(a, block) && followsParagraph(b, block)))
            --block;
    }
    return block;
}

void replaceBlocksFrom(QTextDocument& target, QTextDocument& source, int block)
{
    QTextCursor editing(&target);
    editing.beginEditBlock();
    editing.setPosition(startOf(target, block));
    // The kept block ends where the replaced text starts; taking its end away hands it the
    // formats of the document's last block.
    const QTextBlockFormat keptFormat = block == 0 ? QTextBlockFormat() : editing.blockFormat();
    const QTextCharFormat keptCharFormat = block == 0 ? QTextCharFormat() : editing.blockCharFormat();
    editing.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editing.removeSelectedText();
    editing.setBlockFormat(keptFormat);
    editing.setBlockCharFormat(keptCharFormat);
    QTextCursor tail(&source);
    tail.setPosition(startOf(source, block));
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editing.insertFragment(QTextDocumentFragment(tail));
    editing.endEditBlock();
    // No edit is ever undone: a history would keep every replaced end.
    target.clearUndoRedoStacks();
}

} // namespace vantoro
