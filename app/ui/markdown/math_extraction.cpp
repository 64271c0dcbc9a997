#include "ui/markdown/math_extraction.h"

#include <QRegularExpression>

namespace vantoro {

namespace {

// Placeholders come from the Private Use Area, which an answer's text does not use.
constexpr char16_t firstPlaceholder = 0xE000;
constexpr char16_t lastPlaceholder = 0xF8FF;

// Steps through an answer once, copying text and code through and formulas out.
class MathScanner {
public:
    MathScanner(QStringView text, bool streaming)
        : m_text(text)
        , m_streaming(streaming)
    {
    }

    MathExtraction run()
    {
        while (m_at < m_text.size() && !m_waiting) {
            if (atLineStart() && copyFence())
                continue;
            const QChar c = m_text[m_at];
            if (c == u'`')
                copyCodeSpan();
            else if (c == u'\\')
                readBackslash();
            else if (c == u'$')
                readDollar();
            else if (MathExtraction::formulaIndex(c) >= 0)
                skipPlaceholderLookalike();
            else
                copy(1);
        }
        return std::move(m_result);
    }

private:
    [[nodiscard]] bool atLineStart() const { return m_at == 0 || m_text[m_at - 1] == u'\n'; }
    [[nodiscard]] QChar at(qsizetype index) const
    {
        return index >= 0 && index < m_text.size() ? m_text[index] : QChar();
    }

    void copy(qsizetype count)
    {
        count = qMin(count, m_text.size() - m_at);
        m_result.markdown += m_text.mid(m_at, count);
        m_at += count;
    }

    void skipPlaceholderLookalike()
    {
        m_result.markdown += QChar::ReplacementCharacter;
        ++m_at;
    }

    // A fenced code block, up to its closing fence or the end of the answer.
    bool copyFence()
    {
        static const QRegularExpression opening(u"^ {0,3}(`{3,}|~{3,})"_qs);
        const auto match = opening.match(m_text.mid(m_at));
        if (!match.hasMatch())
            return false;
        const QString fence = match.captured(1);
        const QRegularExpression closing(u"\n {0,3}"_qs % QRegularExpression::escape(fence)
                                         % u"[`~]*[ \\t]*(?=\n|$)"_qs);
        const auto close = closing.match(m_text, m_at);
        copy(close.hasMatch() ? close.capturedEnd() - m_at : m_text.size() - m_at);
        return true;
    }

    // A code span closes on a run of as many backticks; an unclosed run is plain text.
    void copyCodeSpan()
    {
        qsizetype run = 0;
        while (at(m_at + run) == u'`')
            ++run;
        for (qsizetype i = m_at + run; i < m_text.size();) {
            if (m_text[i] != u'`') {
                ++i;
                continue;
            }
            qsizetype other = 0;
            while (at(i + other) == u'`')
                ++other;
            if (other == run) {
                copy(i + run - m_at);
                return;
            }
            i += other;
        }
        copy(run);
    }

    void readBackslash()
    {
        const QChar next = at(m_at + 1);
        if (next == u'(')
            readDelimited(2, u"\\)", false);
        else if (next == u'[')
            readDelimited(2, u"\\]", true);
        else
            copy(2); // an escaped character, \$ among them, stays text for the parser
    }

    void readDollar()
    {
        if (at(m_at + 1) == u'$') {
            readDelimited(2, u"$$", true);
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
        for (qsizetype i = m_at + 1; i < m_text.size(); ++i) {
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
        const bool paragraphOpen = !m_text.mid(m_at).contains(u"\n\n");
        m_waiting = m_streaming && paragraphOpen;
        if (!m_waiting)
            copy(1);
    }

    // A formula between two fixed delimiters; `opener` is the length of the opening one.
    void readDelimited(qsizetype opener, QStringView closer, bool display)
    {
        for (qsizetype i = m_at + opener; i < m_text.size(); ++i) {
            if (m_text.mid(i).startsWith(closer)) {
                take(m_at + opener, i, closer.size(), display);
                return;
            }
            if (m_text[i] == u'\\')
                ++i;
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
        const QString source = m_text.mid(m_at, after - m_at).toString();
        const auto index = m_result.formulas.size();
        if (tex.isEmpty() || index > lastPlaceholder - firstPlaceholder) {
            copy(after - m_at);
            return;
        }
        m_result.formulas.append({.formula = {.tex = tex, .display = display}, .source = source});
        const QChar mark = MathExtraction::placeholder(index);
        if (display) {
            // On a paragraph of its own, indented like the line it is on (a list item's content).
            const QString indent = u"\n\n"_qs % lineIndent();
            m_result.markdown += indent % mark % indent;
        } else {
            m_result.markdown += mark;
        }
        m_at = after;
    }

    [[nodiscard]] QString lineIndent() const
    {
        static const QRegularExpression item(u"^\\s*(?:[-*+]|\\d{1,9}[.)])?\\s*"_qs);
        const qsizetype lineStart = m_text.left(m_at).lastIndexOf(u'\n') + 1;
        const QStringView line = m_text.mid(lineStart, m_at - lineStart);
        return QString(item.match(line).capturedLength(), u' ');
    }

    QStringView m_text;
    bool m_streaming;
    qsizetype m_at = 0;
    bool m_waiting = false;
    MathExtraction m_result;
};

} // namespace

QChar MathExtraction::placeholder(qsizetype index)
{
    return QChar(char16_t(firstPlaceholder + index));
}

qsizetype MathExtraction::formulaIndex(QChar character)
{
    const char16_t unit = character.unicode();
    return unit >= firstPlaceholder && unit <= lastPlaceholder ? unit - firstPlaceholder : -1;
}

MathExtraction extractMath(QStringView markdown, bool streaming)
{
    return MathScanner(markdown, streaming).run();
}

} // namespace vantoro
