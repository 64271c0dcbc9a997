/*
 * Stateless helpers that turn session values into display strings; callers pass in the translation
 * flag, the display mode and the counts on each call. Transcript rows go through
 * transcriptEntryText, which picks the speaker and leaves the wording to translatedText, with no
 * trimming. The wide view's speech and original line build on expandedQuestionText instead, which
 * trims and can fall back to the original.
 */
#include "ui/interview/interview_session_texts.h"

namespace vantoro {

ShownText translatedText(const QString& original, const QString& translation, bool translating,
                         ShowTranslation show)
{
    if (!translating)
        return {original};
    // A translation that is still empty gives an empty primary line here, with the original
    // already below it; there is no fallback as in expandedQuestionText.
    if (show == ShowTranslation::both)
        return {translation, original};
    return {show == ShowTranslation::onlyOriginal ? original : translation};
}

TranscriptEntryText transcriptEntryText(const QString& text, const QString& translation, bool fromMicrophone,
                                        InterviewCopilotSessionMode mode, bool translating, ShowTranslation show)
{
    // Tested before the microphone flag, so in a single stream fromMicrophone has no effect and
    // the row can still show a translation.
    if (mode == InterviewCopilotSessionMode::singleStream)
        return {TranscriptSpeaker::anyone, translatedText(text, translation, translating, show)};
    if (fromMicrophone)
        return {TranscriptSpeaker::user, {qtTrId("interview_session_me") + u' ' + text}};
    // Without source text both lines stay empty, even if a translation was passed.
    if (text.isEmpty())
        return {TranscriptSpeaker::interviewer};
    return {TranscriptSpeaker::interviewer, translatedText(text, translation, translating, show)};
}

QString compactSessionStatus(bool connected, int currentIndex, int questionCount)
{
    if (questionCount == 0)
        return connected ? qtTrId("interview_session_connected") : qtTrId("interview_session_not_started");
    // The index counts from zero and is not clamped: index 2 of 5 questions ends in "3/5", and -1
    // would end in "0/5".
    return qtTrId("interview_session_question") + u' ' + QString::number(currentIndex + 1) + u'/'
        + QString::number(questionCount);
}

QString expandedQuestionProgress(int currentIndex, int questionCount)
{
    if (questionCount == 0)
        return u"暂无问题"_qs;
    return u"问题 %1/%2"_qs.arg(currentIndex + 1).arg(questionCount);
}

QString expandedQuestionCount(int questionCount)
{
    return u"%1 个问题"_qs.arg(questionCount);
}

QString expandedAnswerStatus(bool answered, bool connected)
{
    // An existing answer wins over the connection state, so answered questions keep their status
    // after a disconnect.
    if (answered)
        return u"已生成回答"_qs;
    return connected ? u"生成中"_qs : u"未生成回答"_qs;
}

QString emptySessionHint(InterviewCopilotSessionMode mode)
{
    return mode == InterviewCopilotSessionMode::doubleStream ? qtTrId("interview_session_empty_double")
                                                             : qtTrId("interview_session_empty_single");
}

QString expandedQuestionText(const QString& question, const QString& translation, bool translating,
                             ShowTranslation show)
{
    const QString original = question.trimmed();
    const QString translated = translation.trimmed();
    if (!translating || show == ShowTranslation::onlyOriginal)
        return original;
    // Stays empty until a translation exists; only the mode that shows both falls back to the
    // original.
    if (show == ShowTranslation::onlyTranslation)
        return translated;
    return translated.isEmpty() ? original : translated;
}

QString expandedQuestionOriginal(const QString& question, const QString& translation, bool translating,
                                 ShowTranslation show)
{
    const QString original = question.trimmed();
    if (!translating || show != ShowTranslation::both || original.isEmpty())
        return {};
    // Comparing with the line above avoids showing the same text twice: for "Why?" with a blank
    // translation that line is already "Why?", so this returns empty.
    return original == expandedQuestionText(question, translation, translating, show) ? QString() : original;
}

QString expandedSpeechText(const QString& text, const QString& translation, bool fromMicrophone, bool translating,
                           ShowTranslation show)
{
    if (fromMicrophone)
        return text.trimmed();
    return expandedQuestionText(text, translation, translating, show);
}

ExpandedSpeaker expandedSpeaker(bool nativeCapture, InterviewCaptureMode captureMode, bool fromMicrophone)
{
    // The microphone flag is consulted only in advanced mode or without native capture.
    if (nativeCapture && captureMode != InterviewCaptureMode::advanced)
        return ExpandedSpeaker::microphone;
    return fromMicrophone ? ExpandedSpeaker::user : ExpandedSpeaker::interviewer;
}

QString expandedSpeakerLabel(ExpandedSpeaker speaker)
{
    switch (speaker) {
    case ExpandedSpeaker::microphone:
        return u"麦克风"_qs;
    case ExpandedSpeaker::user:
        return qtTrId("interview_session_me");
    case ExpandedSpeaker::interviewer:
        return qtTrId("interview_session_interviewer");
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}

QString emptyAnswerMessage(InterviewCaptureMode mode)
{
    return mode == InterviewCaptureMode::advanced
               ? u"AI 会自动从电脑声音里提取问题，并在这里回答。\n请确保面试官声音从这台电脑播放。\n点击左侧问答列表切换问题。"_qs
               : u"AI 会自动从麦克风收音中提取问题，并在这里回答。\n请让麦克风能收到面试问题。\n点击左侧问答列表切换问题。"_qs;
}

QString emptyTranscriptMessage(InterviewCaptureMode mode)
{
    return mode == InterviewCaptureMode::advanced ? u"电脑声音和麦克风转写会按时间进入这里。"_qs
                                                  : u"麦克风转写会按时间进入这里。"_qs;
}

} // namespace vantoro
