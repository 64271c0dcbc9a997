#pragma once

#include <optional>

class QTextDocument;

namespace vantoro {

// The first block in which `a` and `b` differ, none when both read the same. Text, formats,
// lists and tables are compared, the documents' own object numbers are not.
[[nodiscard]] std::optional<int> firstDifferentBlock(const QTextDocument& a, const QTextDocument& b);

// `block`, moved back until no list or table of either document runs across it (its rest would
// become a list or table of its own) and it starts after a paragraph's end in both.
[[nodiscard]] int uncutBlock(const QTextDocument& a, const QTextDocument& b, int block);

// Replaces `target`'s blocks from `block` on with `source`'s, in one change: the views of
// `target` lay it out again from there on. Both hold the same blocks before it.
void replaceBlocksFrom(QTextDocument& target, QTextDocument& source, int block);

} // namespace vantoro
