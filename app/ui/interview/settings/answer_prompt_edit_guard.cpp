/*
 * Decides whether the prompt dialog may close, and counts and cuts text by code points instead of
 * UTF-16 units. After askFirst the answer has to come back through confirmationClosed(), because
 * further close requests are ignored until then.
 */
#include "ui/interview/settings/answer_prompt_edit_guard.h"

namespace vantoro {

AnswerPromptEditGuard::AnswerPromptEditGuard(QString openedName, QString openedDescription)
    : m_openedName(std::move(openedName))
    , m_openedDescription(std::move(openedDescription))
{
}

AnswerPromptEditGuard::CloseStep AnswerPromptEditGuard::requestClose(const QString& name, const QString& description)
{
    if (m_submitting || m_confirmOpen)
        return CloseStep::ignore;
    if (name == m_openedName && description == m_openedDescription) {
        m_allowPop = true;
        return CloseStep::close;
    }
    m_confirmOpen = true;
    return CloseStep::askFirst;
}

bool AnswerPromptEditGuard::confirmationClosed(bool discard)
{
    m_confirmOpen = false;
    if (discard)
        m_allowPop = true;
    return discard;
}

qsizetype codePointCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A pair moves the index by two but counts once, so a letter followed by a pair is 3 units
        // and 2 code points. A lone surrogate counts as one.
        if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            ++index;
        ++count;
    }
    return count;
}

QString firstCodePoints(const QString& text, qsizetype limit)
{
    qsizetype count = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Tested before a pair is stepped over, so the cut can't split it: letter, pair, letter
        // with a limit of 2 is cut at index 3.
        if (count == limit)
            return text.first(index);
        if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            ++index;
        ++count;
    }
    return text;
}

QString codePointCounter(const QString& text, qsizetype limit)
{
    return QString::number(codePointCount(text)) + u'/' + QString::number(limit);
}

} // namespace vantoro
