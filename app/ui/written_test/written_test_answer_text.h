#pragma once

#include <QString>

namespace vantoro {

// The two texts an answer stream builds, the reasoning and the answer itself, and the answer
// as a page shows it.
class WrittenTestAnswerText {
public:
    // Each returns whether the piece added anything.
    bool appendProcess(const QString& piece);
    bool appendContent(const QString& piece);

    // The trimmed non-empty texts, a blank line between them.
    [[nodiscard]] QString shown() const;
    [[nodiscard]] bool hasText() const;

private:
    QString m_process;
    QString m_content;
};

} // namespace vantoro
