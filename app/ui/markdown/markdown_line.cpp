/*
 * Sorts a line of Markdown by its opening characters, and separately counts the pieces a stretch
 * of text may be split into. MarkdownLine::read skips leading spaces and picks a kind from the
 * first character left; a line that fails its branch's tests stays Text. The scanner in
 * math_extraction.cpp uses the kind to find where a paragraph starts, and adds up the counts to
 * decide when to show it as code. Neither function keeps state between calls.
 */
#include "ui/markdown/markdown_line.h"

namespace vantoro {

namespace {

// Deeper lines may continue a paragraph as well as start a block.
constexpr qsizetype maxBlockIndent = 3;
constexpr qsizetype maxHeadingLevel = 6;
constexpr qsizetype maxItemDigits = 9;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

MarkdownLine MarkdownLine::read(QStringView line)
{
    MarkdownLine read;
    while (read.indent < line.size() && line[read.indent] == u' ')
        ++read.indent;
    const QStringView rest = line.mid(read.indent);
    // Returning here leaves rest with at least one character, which the front() calls below rely
    // on.
    if (rest.trimmed().isEmpty()) {
        read.kind = Kind::Blank;
        return read;
    }
    // A tab in the indent may make it as deep as a code block's.
    if (read.indent > maxBlockIndent || rest.front() == u'\t')
        return read;
    const auto runOf = [&](QChar c) {
        qsizetype run = 0;
        while (run < rest.size() && rest[run] == c)
            ++run;
        return run;
    };
    // Needs a blank and then content after the marker, so "---", "**bold**" and a lone "-" stay
    // Text.
    const auto contentAfter = [&](qsizetype marker) {
        if (marker >= rest.size() || !isBlank(rest[marker]))
            return false;
        return !rest.mid(marker).trimmed().isEmpty();
    };
    const QChar first = rest.front();
    if ((first == u'`' || first == u'~') && runOf(first) >= 3) {
        read.kind = Kind::Fence;
    } else if (first == u'#') {
        const qsizetype level = runOf(first);
        if (level <= maxHeadingLevel && (level == rest.size() || isBlank(rest[level])))
            read.kind = Kind::Heading;
    } else if (first == u'-' || first == u'+' || first == u'*') {
        if (contentAfter(1))
            read.kind = Kind::Bullet;
    } else if (first == u'>') {
        read.kind = Kind::Quote;
    } else if (first.isDigit()) {
        qsizetype digits = 0;
        // Takes up to ten digits, one over the limit, so "1234567890. x" fails the test below. The
        // number stays set even when the line ends up as Text, so check kind first.
        while (digits < rest.size() && digits <= maxItemDigits && rest[digits] >= u'0' && rest[digits] <= u'9') {
            read.number = read.number * 10 + (rest[digits].unicode() - u'0');
            ++digits;
        }
        if (digits <= maxItemDigits && digits < rest.size() && (rest[digits] == u'.' || rest[digits] == u')')
            && contentAfter(digits + 1)) {
            read.kind = Kind::Ordered;
            read.delimiter = rest[digits];
        }
    }
    return read;
}

qsizetype markdownPieces(QStringView text, QStringView before)
{
    // A negative index counts back from the end of `before`: at(-1) is its last character. Outside
    // both views it gives a null character.
    const auto at = [&](qsizetype i) {
        if (i >= text.size())
            return QChar();
        if (i >= 0)
            return text[i];
        return before.size() + i >= 0 ? before[before.size() + i] : QChar();
    };
    qsizetype pieces = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (const QChar c = text[i]; c.unicode()) {
        case u'`':
        case u'*':
        case u'_':
        case u'~':
            // A run of them is one delimiter.
            pieces += at(i - 1) != c ? 1 : 0;
            break;
        case u'\\':
        case u'&':
        case u'<':
        case u'[':
        case u']':
        case u'@':
        case u'\n':
        case u'\0':
            ++pieces;
            break;
        case u':':
            // Where a URL autolink may start.
            pieces += at(i + 1) == u'/' && at(i + 2) == u'/' ? 1 : 0;
            break;
        // Looks back three characters, so `before` must hold three for a "www" ending the previous
        // call to count.
        case u'.':
            // Where a www autolink may start.
            pieces += at(i - 1).toLower() == u'w' && at(i - 2).toLower() == u'w' && at(i - 3).toLower() == u'w' ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return pieces;
}

} // namespace vantoro
