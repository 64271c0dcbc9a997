#pragma once

#include <QStringView>

namespace vantoro {

// How a line of Markdown starts, as far as telling where Markdown's reader begins a new block:
// only what begins one wherever it stands is recognised, so two lines it joins into one
// paragraph are never told apart.
struct MarkdownLine {
    enum class Kind {
        Text,
        Blank,
        Fence,   // opens fenced code
        Heading, // an ATX heading
        Bullet,  // a bullet list item with content
        Ordered, // an ordered list item with content
        Quote,   // a quote marker
    };

    Kind kind = Kind::Text;
    qsizetype indent = 0; // leading blanks, up to the first other character
    qsizetype number = 0; // an ordered item's number
    QChar delimiter;      // an ordered item's '.' or ')'

    // `line` runs to its end, without the newline.
    [[nodiscard]] static MarkdownLine read(QStringView line);
};

// How many pieces Markdown's reader may hand on for `text` beyond one: each delimiter of code,
// emphasis and links, each place an autolink may start, each escape, reference, line break
// and NUL may start one.
// `before` is the character in front of it, so a run across two calls counts once.
[[nodiscard]] qsizetype markdownPieces(QStringView text, QStringView before);

} // namespace vantoro
