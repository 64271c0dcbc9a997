#include "ui/markdown/math_extraction.h"

#include "ui/markdown/markdown_line.h"

#include <QHash>

#include <algorithm>

namespace vantoro {

namespace {

// Placeholders come from the Private Use Area. An answer may hold such characters too (a
// terminal's prompt glyphs in its code): each of them is shown as the replacement character.
constexpr char16_t firstPlaceholder = 0xE000;
constexpr char16_t lastPlaceholder = 0xF8FF;

// Numeric character references, which Markdown turns into the characters they name.
constexpr qsizetype maxDecimalDigits = 7;
constexpr qsizetype maxHexDigits = 6;

// Markdown's reader hands on a paragraph piece by piece, each at a cost that grows with the
// paragraph read before it. Past this many pieces, or pieces this far into it added up, a
// paragraph is read as code instead, one piece a line.
constexpr qsizetype maxParagraphPieces = 512;
constexpr qsizetype maxParagraphWork = qsizetype(1) << 21;

bool isPlaceholderLookalike(char32_t code)
{
    return code >= firstPlaceholder && code <= lastPlaceholder;
}

// Steps through an answer once, copying text and code through and formulas out. Every look ahead
// is either consumed or remembered, so no part of the answer is read more than a few times.
class MathScanner {
public:
    MathScanner(QStringView text, bool streaming)
        : m_text(text)
        , m_streaming(streaming)
        , m_lastParagraphBreak(text.lastIndexOf(u"\n\n"))
    {
        m_result.markdown.reserve(text.size());
    }

    MathExtraction run()
    {
        for (;;) {
            if (m_paragraph.pieces > maxParagraphPieces || m_paragraph.work > maxParagraphWork)
                showParagraphAsCode();
            if (m_at >= m_text.size() || m_waiting)
                break;
            if (atLineStart() && m_at != m_lineStarted) {
                m_lineStarted = m_at;
                startLine();
                if (copyFence())
                    continue;
            }
            if (m_asCode) {
                copyCodeLine();
                continue;
            }
            switch (m_text[m_at].unicode()) {
            case u'`':
                copyCodeSpan();
                break;
            case u'\\':
                readBackslash();
                break;
            case u'$':
                readDollar();
                break;
            case u'&':
                readCharacterReference();
                break;
            default:
                copyText();
            }
        }
        closeCode();
        return std::move(m_result);
    }

private:
    [[nodiscard]] bool atLineStart() const { return m_at == 0 || m_text[m_at - 1] == u'\n'; }
    [[nodiscard]] QChar at(qsizetype index) const
    {
        return index >= 0 && index < m_text.size() ? m_text[index] : QChar();
    }

    [[nodiscard]] qsizetype lineEnd() const
    {
        const qsizetype newline = m_text.indexOf(u'\n', m_at);
        return newline < 0 ? m_text.size() : newline;
    }

    // Text as the parser reads it, counted into the paragraph's pieces.
    void copy(qsizetype count)
    {
        count = qMin(count, m_text.size() - m_at);
        const qsizetype before = qMin<qsizetype>(m_at, 3);
        countPieces(markdownPieces(m_text.mid(m_at, count), m_text.mid(m_at - before, before)));
        copyRaw(count);
    }

    void countPieces(qsizetype pieces)
    {
        m_paragraph.pieces += pieces;
        m_paragraph.work += pieces * (m_at - m_paragraph.input);
    }

    void copyRaw(qsizetype count)
    {
        count = qMin(count, m_text.size() - m_at);
        const qsizetype from = m_result.markdown.size();
        m_result.markdown += m_text.mid(m_at, count);
        for (qsizetype i = from; i < m_result.markdown.size(); ++i) {
            if (isPlaceholderLookalike(m_result.markdown[i].unicode()))
                m_result.markdown[i] = QChar::ReplacementCharacter;
        }
        m_at += count;
    }

    // Plain text up to the next character that may start something, or the next line.
    void copyText()
    {
        qsizetype end = m_at;
        while (end < m_text.size()) {
            const char16_t c = m_text[end].unicode();
            if (c == u'`' || c == u'\\' || c == u'$' || c == u'&')
                break;
            ++end;
            if (c == u'\n')
                break;
        }
        copy(end - m_at);
    }

    // A fenced code block, up to its closing fence or the end of the answer.
    bool copyFence()
    {
        qsizetype start = m_at;
        while (start - m_at < 3 && at(start) == u' ')
            ++start;
        const QChar mark = at(start);
        if (mark != u'`' && mark != u'~')
            return false;
        qsizetype fenceEnd = start;
        while (at(fenceEnd) == mark)
            ++fenceEnd;
        if (fenceEnd - start < 3)
            return false;
        const QStringView fence = m_text.mid(start, fenceEnd - start);
        for (qsizetype newline = m_text.indexOf(u'\n', fenceEnd); newline >= 0;
             newline = m_text.indexOf(u'\n', newline + 1)) {
            if (const qsizetype close = closingFenceEnd(newline + 1, fence); close >= 0) {
                copyRaw(close - m_at);
                m_blockEnded = true;
                return true;
            }
        }
        copyRaw(m_text.size() - m_at);
        return true;
    }

    // Where a line closing the fence ends, or -1 when the line at `line` does not close it.
    [[nodiscard]] qsizetype closingFenceEnd(qsizetype line, QStringView fence) const
    {
        qsizetype end = line;
        while (end - line < 3 && at(end) == u' ')
            ++end;
        if (!m_text.mid(end).startsWith(fence))
            return -1;
        end += fence.size();
        while (at(end) == u'`' || at(end) == u'~')
            ++end;
        while (at(end) == u' ' || at(end) == u'\t')
            ++end;
        return end == m_text.size() || m_text[end] == u'\n' ? end : -1;
    }

    // A code span closes on a run of as many backticks; an unclosed run is plain text.
    void copyCodeSpan()
    {
        qsizetype run = 0;
        while (at(m_at + run) == u'`')
            ++run;
        const qsizetype closer = nextBacktickRun(run, m_at + run);
        copy(closer >= 0 && closer < nextBlankLine(m_at) ? closer + run - m_at : run);
    }

    // Where the first blank line after `from` starts, which no code span crosses; the blank
    // lines are indexed once.
    qsizetype nextBlankLine(qsizetype from)
    {
        if (!m_blankLinesIndexed) {
            m_blankLinesIndexed = true;
            for (qsizetype line = 0; line < m_text.size();) {
                qsizetype end = m_text.indexOf(u'\n', line);
                end = end < 0 ? m_text.size() : end;
                if (line > 0 && m_text.mid(line, end - line).trimmed().isEmpty())
                    m_blankLines.append(line);
                line = end + 1;
            }
        }
        const auto next = std::upper_bound(m_blankLines.cbegin(), m_blankLines.cend(), from);
        return next == m_blankLines.cend() ? m_text.size() : *next;
    }

    // The first run of exactly `length` backticks starting at `from` or later. The runs are
    // indexed once; the runs of each length are then passed in order, never read again.
    qsizetype nextBacktickRun(qsizetype length, qsizetype from)
    {
        if (!m_runsIndexed) {
            m_runsIndexed = true;
            for (qsizetype i = 0; i < m_text.size();) {
                if (m_text[i] != u'`') {
                    ++i;
                    continue;
                }
                qsizetype end = i;
                while (end < m_text.size() && m_text[end] == u'`')
                    ++end;
                m_runs[end - i].positions.append(i);
                i = end;
            }
        }
        const auto found = m_runs.find(length);
        if (found == m_runs.end())
            return -1;
        BacktickRuns& runs = *found;
        while (runs.next < runs.positions.size() && runs.positions[runs.next] < from)
            ++runs.next;
        return runs.next < runs.positions.size() ? runs.positions[runs.next] : -1;
    }

    void readBackslash()
    {
        const QChar next = at(m_at + 1);
        if (next == u'(')
            readDelimited(2, Closer::Parenthesis, false);
        else if (next == u'[')
            readDelimited(2, Closer::Bracket, true);
        else
            copy(2); // an escaped character, \$ among them, stays text for the parser
    }

    // A reference naming a private-use character would become a placeholder once parsed.
    void readCharacterReference()
    {
        if (at(m_at + 1) != u'#') {
            copy(1);
            return;
        }
        const bool hex = at(m_at + 2) == u'x' || at(m_at + 2) == u'X';
        const qsizetype digitsStart = m_at + (hex ? 3 : 2);
        const qsizetype maxDigits = hex ? maxHexDigits : maxDecimalDigits;
        char32_t code = 0;
        qsizetype end = digitsStart;
        for (; end < m_text.size() && end - digitsStart < maxDigits; ++end) {
            const int digit = digitValue(m_text[end], hex);
            if (digit < 0)
                break;
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        if (end > digitsStart && at(end) == u';' && isPlaceholderLookalike(code)) {
            countPieces(1);
            m_result.markdown += QChar::ReplacementCharacter;
            m_at = end + 1;
            return;
        }
        copy(1);
    }

    [[nodiscard]] static int digitValue(QChar c, bool hex)
    {
        const char16_t unit = c.unicode();
        if (unit >= u'0' && unit <= u'9')
            return unit - u'0';
        if (hex && unit >= u'a' && unit <= u'f')
            return unit - u'a' + 10;
        if (hex && unit >= u'A' && unit <= u'F')
            return unit - u'A' + 10;
        return -1;
    }

    void readDollar()
    {
        if (at(m_at + 1) == u'$') {
            readDelimited(2, Closer::Dollars, true);
            return;
        }
        // Pandoc's rule, so "$5 and $10" stays text.
        const QChar next = at(m_at + 1);
        if (next.isNull()) {
            m_waiting = m_streaming;
            if (!m_waiting)
                copy(1);
            return;
        }
        if (next.isSpace()) {
            copy(1);
            return;
        }
        // A dollar inside the stretch that an earlier one searched in vain finds no closer either.
        if (m_at >= m_dollarSearchedTo) {
            qsizetype i = m_at + 1;
            for (; i < m_text.size(); ++i) {
                const QChar c = m_text[i];
                if (c == u'\\') {
                    ++i;
                } else if ((c == u'\n' && at(i + 1) == u'\n') || c == u'`') {
                    break; // a formula never crosses a paragraph, and code binds tighter
                } else if (c == u'$' && !m_text[i - 1].isSpace() && !at(i + 1).isDigit()) {
                    take(m_at + 1, i, 1, false);
                    return;
                }
            }
            m_dollarSearchedTo = i;
        }
        const bool paragraphOpen = m_lastParagraphBreak < m_at;
        m_waiting = m_streaming && paragraphOpen;
        if (!m_waiting)
            copy(1);
    }

    enum class Closer { Parenthesis, Bracket, Dollars };

    // A formula between two fixed delimiters; `opener` is the length of the opening one.
    void readDelimited(qsizetype opener, Closer kind, bool display)
    {
        static constexpr QStringView closers[] = {u"\\)", u"\\]", u"$$"};
        const QStringView closer = closers[int(kind)];
        // Once a closer was searched for up to the answer's end, no later opener finds one.
        if (!m_unclosed[int(kind)]) {
            for (qsizetype i = m_at + opener; i < m_text.size(); ++i) {
                if (m_text.mid(i).startsWith(closer)) {
                    take(m_at + opener, i, closer.size(), display);
                    return;
                }
                if (m_text[i] == u'\\')
                    ++i;
            }
            m_unclosed[int(kind)] = true;
        }
        m_waiting = m_streaming;
        if (!m_waiting)
            copy(opener);
    }

    // Replaces the formula from the opener at m_at to the closer after `end` by its placeholder.
    void take(qsizetype begin, qsizetype end, qsizetype closer, bool display)
    {
        const QString tex = m_text.mid(begin, end - begin).trimmed().toString();
        const qsizetype after = end + closer;
        const auto index = m_result.formulas.size();
        if (tex.isEmpty() || index > lastPlaceholder - firstPlaceholder) {
            copy(after - m_at);
            return;
        }
        const QString source = m_text.mid(m_at, after - m_at).toString();
        m_result.formulas.append({.formula = {.tex = tex, .display = display}, .source = source});
        countPieces(1);
        const QChar mark = MathExtraction::placeholder(index);
        if (display) {
            // On a paragraph of its own, indented like the line it is on (a list item's content).
            const QString indent = u"\n\n"_qs % QString(lineIndent(), u' ');
            m_result.markdown += indent % mark % indent;
        } else {
            m_result.markdown += mark;
        }
        m_at = after;
    }

    // How far the line m_at is on indents its content: its leading blanks, and a list item's
    // marker with the blanks after it.
    qsizetype lineIndent()
    {
        for (; m_newlinesSearchedTo < m_at; ++m_newlinesSearchedTo) {
            if (m_text[m_newlinesSearchedTo] == u'\n')
                m_lineStart = m_newlinesSearchedTo + 1;
        }
        if (m_indentOfLine != m_lineStart) {
            m_indentOfLine = m_lineStart;
            m_indent = measureIndent(m_text.mid(m_lineStart, m_at - m_lineStart));
        }
        return m_indent;
    }

    [[nodiscard]] static qsizetype measureIndent(QStringView line)
    {
        const auto skipBlanks = [&](qsizetype from) {
            while (from < line.size() && line[from].isSpace())
                ++from;
            return from;
        };
        const qsizetype blanks = skipBlanks(0);
        qsizetype marker = blanks;
        if (marker < line.size() && (line[marker] == u'-' || line[marker] == u'*' || line[marker] == u'+')) {
            ++marker;
        } else {
            while (marker < line.size() && marker - blanks < 9 && line[marker].isDigit())
                ++marker;
            const bool numbered = marker > blanks && marker < line.size()
                && (line[marker] == u'.' || line[marker] == u')');
            marker = numbered ? marker + 1 : blanks;
        }
        return skipBlanks(marker);
    }

    // Where the paragraph that Markdown's reader would join this line to ends: at a blank line,
    // after fenced code, and at a line that starts a block of its own.
    void startLine()
    {
        const MarkdownLine line = MarkdownLine::read(m_text.mid(m_at, lineEnd() - m_at));
        using Kind = MarkdownLine::Kind;
        const MarkdownLine& first = m_paragraph.first;
        // An item numbered otherwise than 1 interrupts no paragraph but its own list's item.
        const bool nextItem = first.kind == Kind::Ordered && !m_paragraph.quoted && line.indent == first.indent
            && line.delimiter == first.delimiter;
        const bool starts = m_blockEnded || line.kind == Kind::Blank || line.kind == Kind::Fence
            || line.kind == Kind::Heading || line.kind == Kind::Bullet
            || (line.kind == Kind::Ordered && (line.number == 1 || nextItem));
        m_blockEnded = line.kind == Kind::Blank;
        if (!starts) {
            m_paragraph.quoted = m_paragraph.quoted || line.kind == Kind::Quote;
            return;
        }
        closeCode();
        m_paragraph = {.input = m_at,
                       .output = m_result.markdown.size(),
                       .formulas = m_result.formulas.size(),
                       .first = line};
    }

    // The paragraph read again from its start, its text as it is written, in a code block
    // indented like its first line's content (a list item's).
    void showParagraphAsCode()
    {
        m_at = m_paragraph.input;
        m_lineStarted = m_at;
        m_result.markdown.truncate(m_paragraph.output);
        m_result.formulas.resize(m_paragraph.formulas);
        m_waiting = false;
        m_paragraph.pieces = 0;
        m_paragraph.work = 0;
        const MarkdownLine& first = m_paragraph.first;
        const bool item = first.kind == MarkdownLine::Kind::Bullet || first.kind == MarkdownLine::Kind::Ordered;
        m_codeIndent = item ? measureIndent(m_text.mid(m_at, lineEnd() - m_at)) : first.indent;
        copyRaw(m_codeIndent);
        m_result.markdown += codeFence() % u'\n' % QString(m_codeIndent, u' ');
        m_asCode = true;
    }

    // A line of the paragraph shown as code, with its newline.
    void copyCodeLine()
    {
        if (atLineStart()) {
            m_result.markdown += QString(m_codeIndent, u' ');
            while (at(m_at) == u' ' || at(m_at) == u'\t')
                ++m_at;
        }
        copyRaw(lineEnd() + 1 - m_at);
    }

    void closeCode()
    {
        if (!m_asCode)
            return;
        m_asCode = false;
        if (!m_result.markdown.endsWith(u'\n'))
            m_result.markdown += u'\n';
        m_result.markdown += QString(m_codeIndent, u' ') % codeFence() % u'\n';
    }

    // Longer than any run of tildes in the answer, so no line of it closes the code.
    QString codeFence()
    {
        if (m_codeFence.isEmpty()) {
            qsizetype longest = 0;
            qsizetype run = 0;
            for (const QChar c : m_text) {
                run = c == u'~' ? run + 1 : 0;
                longest = qMax(longest, run);
            }
            m_codeFence = QString(qMax<qsizetype>(3, longest + 1), u'~');
        }
        return m_codeFence;
    }

    struct BacktickRuns {
        QList<qsizetype> positions;
        qsizetype next = 0;
    };

    QStringView m_text;
    bool m_streaming;
    qsizetype m_lastParagraphBreak;
    qsizetype m_at = 0;
    bool m_waiting = false;
    MathExtraction m_result;

    bool m_runsIndexed = false;
    bool m_blankLinesIndexed = false;
    QList<qsizetype> m_blankLines;
    QHash<qsizetype, BacktickRuns> m_runs;
    qsizetype m_dollarSearchedTo = 0;
    bool m_unclosed[3] = {false, false, false};
    qsizetype m_newlinesSearchedTo = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_indentOfLine = -1;
    qsizetype m_indent = 0;

    // The paragraph being read, from its first line on.
    struct Paragraph {
        qsizetype input = 0;
        qsizetype output = 0;
        qsizetype formulas = 0;
        MarkdownLine first;
        bool quoted = false; // a later line opens a quote, which the next item does not interrupt
        qsizetype pieces = 0;
        qsizetype work = 0;
    };
    Paragraph m_paragraph;
    qsizetype m_lineStarted = -1;
    bool m_blockEnded = true;
    bool m_asCode = false;
    qsizetype m_codeIndent = 0;
    QString m_codeFence;
};

} // namespace

QChar MathExtraction::placeholder(qsizetype index)
{
    return QChar(char16_t(firstPlaceholder + index));
}

qsizetype MathExtraction::formulaIndex(QChar character)
{
    const char16_t unit = character.unicode();
    return isPlaceholderLookalike(unit) ? unit - firstPlaceholder : -1;
}

MathExtraction extractMath(QStringView markdown, bool streaming)
{
    return MathScanner(markdown, streaming).run();
}

} // namespace vantoro
