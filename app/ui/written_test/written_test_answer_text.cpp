/*
 * Gathers the streamed reasoning and answer separately and untrimmed, so spaces between pieces
 * survive; trimming happens only on reading.
 */
#include "ui/written_test/written_test_answer_text.h"

#include <QStringList>

namespace vantoro {

bool WrittenTestAnswerText::appendProcess(const QString& piece)
{
    m_process += piece;
    return !piece.isEmpty();
}

bool WrittenTestAnswerText::appendContent(const QString& piece)
{
    m_content += piece;
    return !piece.isEmpty();
}

QString WrittenTestAnswerText::shown() const
{
    const QString process = m_process.trimmed();
    const QString content = m_content.trimmed();
    if (process.isEmpty())
        return content;
    if (content.isEmpty())
        return process;
    return process + u"\n\n"_qs + content;
}

// Whitespace alone does not count, so this is true exactly when shown() is not empty.
bool WrittenTestAnswerText::hasText() const
{
    return !m_process.trimmed().isEmpty() || !m_content.trimmed().isEmpty();
}

} // namespace vantoro
