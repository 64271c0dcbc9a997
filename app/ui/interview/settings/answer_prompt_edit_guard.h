#pragma once

#include <QString>

namespace vantoro {

// Whether the add-or-edit prompt dialog may close: at once when nothing differs from what it
// opened with (a field changed and changed back counts as unchanged), after the unsaved-changes
// question otherwise, never while a submission runs or the question is open.
class AnswerPromptEditGuard {
public:
    static constexpr qsizetype kNameLimit = 32;
    static constexpr qsizetype kDescriptionLimit = 500;

    enum class CloseStep {
        ignore,
        close,
        askFirst,
    };

    AnswerPromptEditGuard(QString openedName, QString openedDescription);

    [[nodiscard]] CloseStep requestClose(const QString& name, const QString& description);
    // The question's answer: true to discard. True when the dialog should close now.
    [[nodiscard]] bool confirmationClosed(bool discard);
    void setSubmitting(bool submitting) { m_submitting = submitting; }
    // After a successful save, or a close that the guard allowed.
    [[nodiscard]] bool allowPop() const { return m_allowPop; }
    void allowClose() { m_allowPop = true; }

private:
    QString m_openedName;
    QString m_openedDescription;
    bool m_submitting = false;
    bool m_confirmOpen = false;
    bool m_allowPop = false;
};

// Characters as the user sees them: a pair of UTF-16 surrogates is one.
[[nodiscard]] qsizetype codePointCount(const QString& text);
// The text up to its `limit`-th code point.
[[nodiscard]] QString firstCodePoints(const QString& text, qsizetype limit);
// "n/limit" under a field.
[[nodiscard]] QString codePointCounter(const QString& text, qsizetype limit);

} // namespace vantoro
