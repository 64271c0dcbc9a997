#include "ui/interview/expanded_transcript_signature.h"

#include "ui/interview/follow_bottom/transcript_signature.h"
#include "ui/interview/interview_message_list_model.h"
#include "ui/interview/interview_session_texts.h"

#include <ranges>

namespace vantoro {

QString expandedTranscriptBody(const QString& text, const QString& translation, bool fromMicrophone,
                               bool translating, ShowTranslation show)
{
    const QString body = expandedSpeechText(text, translation, fromMicrophone, translating, show);
    return body.isEmpty() ? u"..."_qs : body;
}

QString expandedTranscriptSignature(const InterviewMessageListModel& rows, bool translating, ShowTranslation show)
{
    struct Row {
        QString id;
        QModelIndex index;
    };
    const auto shown = std::views::iota(0, rows.rowCount()) | std::views::transform([&](int row) {
                           const QModelIndex index = rows.index(row);
                           return Row{rows.data(index, InterviewMessageListModel::IdRole).toString(), index};
                       });
    return transcriptSignature(shown, [&](const Row& row) {
        return expandedTranscriptBody(rows.data(row.index, InterviewMessageListModel::TextRole).toString(),
                                      rows.data(row.index, InterviewMessageListModel::TextTranslationRole).toString(),
                                      rows.data(row.index, InterviewMessageListModel::FromMicrophoneRole).toBool(),
                                      translating, show);
    });
}

} // namespace vantoro
