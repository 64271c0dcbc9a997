#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace vantoro {

using SpeechLanguage = InterviewCopilotSessionSpeechLanguage;

struct LanguageChoiceRow {
    SpeechLanguage language = SpeechLanguage::cnMandarin;
    bool selected = false;

    friend bool operator==(const LanguageChoiceRow&, const LanguageChoiceRow&) = default;
};

// Every language in its fixed order, the spoken one marked.
[[nodiscard]] QList<LanguageChoiceRow> speechLanguageChoiceRows(SpeechLanguage current);
// Every language but the spoken one, which cannot be its own translation; the target marked.
[[nodiscard]] QList<LanguageChoiceRow> translationChoiceRows(SpeechLanguage speech,
                                                              std::optional<SpeechLanguage> target);

// The rows of a language dialog, as maps with "title" and "selected". The dialog closes with
// a row's index, with "disabled" for the translation's "Disabled" row, or without a value.
class InterviewLanguageChoiceModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the language dialogs")
    Q_PROPERTY(QVariantList rows READ rowMaps CONSTANT)
    Q_PROPERTY(bool disabledSelected READ disabledSelected CONSTANT)

public:
    // `disabledSelected`: the translation is off.
    explicit InterviewLanguageChoiceModel(QList<LanguageChoiceRow> rows, bool disabledSelected = false,
                                          QObject* parent = nullptr);

    [[nodiscard]] QVariantList rowMaps() const;
    [[nodiscard]] bool disabledSelected() const { return m_disabledSelected; }
    // The language of the row a dialog closed with; none for anything else.
    [[nodiscard]] std::optional<SpeechLanguage> languageOf(const QVariant& closedWith) const;

private:
    QList<LanguageChoiceRow> m_rows;
    bool m_disabledSelected;
};

// What the translation dialog chose: a target, or none to turn translation off.
struct TranslationTargetChoice {
    std::optional<SpeechLanguage> target;

    friend bool operator==(const TranslationTargetChoice&, const TranslationTargetChoice&) = default;
};

class DialogPresenter;

// None when the dialog was left with "Cancel", its close button or a tap outside: the
// target stays as it was.
[[nodiscard]] QCoro::Task<std::optional<TranslationTargetChoice>>
showTranslationLanguageDialog(DialogPresenter& dialogs, SpeechLanguage speech, std::optional<SpeechLanguage> target);

// None when the dialog was closed without a choice.
[[nodiscard]] QCoro::Task<std::optional<SpeechLanguage>> showSpeechLanguageDialog(DialogPresenter& dialogs,
                                                                                  SpeechLanguage current);

} // namespace vantoro
