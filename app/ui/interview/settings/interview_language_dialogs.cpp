/*
 * Builds the rows of the two language dialogs and turns the value a dialog closes with back into a
 * language. Each show function keeps its model in the coroutine's frame, waits for the dialog and
 * then asks that same model for the answer. A row index is therefore looked up in exactly the list
 * that was shown.
 */
#include "ui/interview/settings/interview_language_dialogs.h"

#include "utils/dialog_presenter.h"

#include <QUrl>

namespace vantoro {

QList<LanguageChoiceRow> speechLanguageChoiceRows(SpeechLanguage current)
{
    QList<LanguageChoiceRow> rows;
    for (const SpeechLanguage language : kInterviewCopilotSessionSpeechLanguages)
        rows.append({.language = language, .selected = language == current});
    return rows;
}

QList<LanguageChoiceRow> translationChoiceRows(SpeechLanguage speech, std::optional<SpeechLanguage> target)
{
    QList<LanguageChoiceRow> rows;
    for (const SpeechLanguage language : kInterviewCopilotSessionSpeechLanguages) {
        // Leaving a language out moves the later rows up: with the spoken one at position 2 of the
        // full list, row 2 holds the language from position 3. An index is thus valid only for
        // these rows. Without a target no row is marked, as an empty optional equals no language.
        if (language != speech)
            rows.append({.language = language, .selected = language == target});
    }
    return rows;
}

InterviewLanguageChoiceModel::InterviewLanguageChoiceModel(QList<LanguageChoiceRow> rows, bool disabledSelected,
                                                           QObject* parent)
    : QObject(parent)
    , m_rows(std::move(rows))
    , m_disabledSelected(disabledSelected)
{
}

QVariantList InterviewLanguageChoiceModel::rowMaps() const
{
    QVariantList maps;
    for (const LanguageChoiceRow& row : m_rows)
        maps << QVariantMap{{u"title"_qs, label(row.language)}, {u"selected"_qs, row.selected}};
    return maps;
}

std::optional<SpeechLanguage> InterviewLanguageChoiceModel::languageOf(const QVariant& closedWith) const
{
    // Checked before converting, because toInt() gives 0 for an invalid variant or a word, and
    // that would choose the first row.
    if (closedWith.typeId() != QMetaType::Int)
        return std::nullopt;
    const int index = closedWith.toInt();
    if (index < 0 || index >= m_rows.size())
        return std::nullopt;
    return m_rows.at(index).language;
}

namespace {

QUrl languageDialog(const QString& fileName)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/settings/"_qs + fileName);
}

} // namespace

QCoro::Task<std::optional<TranslationTargetChoice>>
showTranslationLanguageDialog(DialogPresenter& dialogs, SpeechLanguage speech, std::optional<SpeechLanguage> target)
{
    // Lives until the dialog has closed.
    InterviewLanguageChoiceModel model(translationChoiceRows(speech, target), !target.has_value());
    // Named, like every route awaited here (see showResumeSelectDialog).
    DialogRoute route{.dialog = languageDialog(u"InterviewTranslationDialog.qml"_qs), .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(std::move(route));
    // The word and the row index differ in type, so they cannot be confused. A choice with an
    // empty target means "turn translation off", while the empty optional at the end means "leave
    // it as it is".
    if (closedWith.typeId() == QMetaType::QString && closedWith.toString() == u"disabled")
        co_return TranslationTargetChoice{};
    if (const std::optional<SpeechLanguage> language = model.languageOf(closedWith))
        co_return TranslationTargetChoice{.target = language};
    co_return std::nullopt;
}

QCoro::Task<std::optional<SpeechLanguage>> showSpeechLanguageDialog(DialogPresenter& dialogs, SpeechLanguage current)
{
    InterviewLanguageChoiceModel model(speechLanguageChoiceRows(current));
    // Named, like every route awaited here (see showResumeSelectDialog).
    DialogRoute route{.dialog = languageDialog(u"InterviewSpeechLanguageDialog.qml"_qs), .viewModel = &model};
    const QVariant closedWith = co_await dialogs.showDialog(std::move(route));
    co_return model.languageOf(closedWith);
}

} // namespace vantoro
