/*
 * Turns plain state about the interview settings into the captions, button actions and ready flags
 * that the screen displays. resumeRow and hotwordsRow test loading first, then failure, then
 * content, and the first match wins; modelTierRow puts a tier at hand before both. readinessRows
 * builds the summary panel from one ReadinessState and ends with nativeAudioSummary, which relies
 * on the two NativeAudioState predicates. The functions at the end turn session reports and
 * failures into sentences for the user.
 */
#include "ui/interview/settings/interview_settings_rules.h"

#include "ui/interview/session_error_text.h"
#include "utils/general_exception.h"

#include <algorithm>

namespace vantoro {

// The microphone is needed in both modes, screen capture only outside automatic. With the
// microphone granted and screen capture refused, automatic gives true and advanced gives false.
bool NativeAudioState::permissionsReady() const
{
    return microphonePermissionGranted
        && (captureMode == InterviewCaptureMode::automatic || screenCapturePermissionGranted);
}

// Looks at detected sound only, not at permissions, so a caller that needs both must test
// permissionsReady() as well.
bool NativeAudioState::detectionComplete() const
{
    return microphoneAudioDetected && (captureMode == InterviewCaptureMode::automatic || systemAudioDetected);
}

// Without a target nothing is blocked, even when the speech language is the information technology
// one. The target is tested before it is dereferenced.
bool translationBlocked(InterviewCopilotSessionSpeechLanguage speech,
                        const std::optional<InterviewCopilotSessionSpeechLanguage>& target)
{
    const auto itChinese = InterviewCopilotSessionSpeechLanguage::cnInformationTechnology;
    return target && (speech == itChinese || *target == itChinese);
}

QString hotwordsCountText(qsizetype count)
{
    return qtTrId("interview_settings_terms_count").arg(count);
}

// The order of the tests matters: a failure shows only once `loaded` is true, and a selected
// resume shows only when the list has loaded without failing.
SettingsRow resumeRow(bool loaded, bool failed, const std::optional<Thread>& resume)
{
    const QString help = qtTrId("interview_settings_resume_help");
    // Chinese in both languages.
    if (!loaded)
        return {.caption = u"正在加载中"_qs, .actionLabel = {}, .action = SettingsRowAction::none, .help = help};
    if (failed)
        return {.caption = qtTrId("interview_settings_load_failed"),
                .actionLabel = qtTrId("interview_settings_retry"),
                .action = SettingsRowAction::retry,
                .help = help};
    if (!resume)
        return {.caption = qtTrId("interview_settings_no_resumes"),
                .actionLabel = qtTrId("interview_settings_upload_resume"),
                .action = SettingsRowAction::openResumes,
                .help = help};
    return {.caption = resume->title,
            .actionLabel = qtTrId("interview_settings_select"),
            .action = SettingsRowAction::open,
            .help = help};
}

// Loading hides a failure, and a failure hides the count. The button keeps its label throughout
// but is inert while loading; after a failure it still opens the editor.
SettingsRow hotwordsRow(bool loading, bool failed, qsizetype count)
{
    QString caption;
    if (loading)
        caption = qtTrId("interview_settings_terms_loading");
    else if (failed)
        caption = qtTrId("interview_settings_terms_failed");
    else if (count > 0)
        caption = hotwordsCountText(count);
    else
        caption = qtTrId("interview_settings_terms_none");
    return {.caption = caption,
            .actionLabel = qtTrId("interview_settings_manage"),
            .action = loading ? SettingsRowAction::none : SettingsRowAction::open,
            .help = qtTrId("interview_settings_terms_help")};
}

// A tier at hand wins over a failed load, so a failed reload leaves the current tier selectable.
// `loadFailed` only decides between a retry button and an inert one when there is no tier.
SettingsRow modelTierRow(const SharedInterviewModelTier& tier, bool loadFailed)
{
    // The tier texts without a tier exist in Chinese only.
    if (tier)
        return {.caption = tier->label,
                .actionLabel = tier->shortLabel,
                .action = SettingsRowAction::open,
                .help = tier->description};
    const QString help = u"模型档位加载完成后才能开始面试。"_qs;
    if (loadFailed)
        return {.caption = u"模型档位加载失败"_qs,
                .actionLabel = qtTrId("interview_settings_retry"),
                .action = SettingsRowAction::retry,
                .help = help};
    return {
        .caption = u"模型档位加载中"_qs, .actionLabel = u"加载中"_qs, .action = SettingsRowAction::none, .help = help};
}

// Missing permissions are tested first, so sound detected earlier cannot make the row ready. A
// running check changes only the text; `ready` needs both the permissions and complete detection
// for the mode.
ReadinessRow nativeAudioSummary(const NativeAudioState& state)
{
    const bool advanced = state.captureMode == InterviewCaptureMode::advanced;
    ReadinessRow row{.label = advanced ? u"高级模式"_qs : u"自动模式"_qs, .value = {}, .ready = false};
    if (!state.permissionsReady())
        row.value = u"需要授权"_qs;
    else if (state.detectionComplete()) {
        row.value = advanced ? u"两路已检测"_qs : u"麦克风已检测"_qs;
        row.ready = true;
    } else if (state.checkRunning)
        row.value = u"等待声音"_qs;
    else
        row.value = u"待检测"_qs;
    return row;
}

// The order of this list is the order of the panel's rows. A blocked translation pair marks both
// the language row and the translation row as not ready.
QList<ReadinessRow> readinessRows(const ReadinessState& state)
{
    QString resume;
    if (!state.resumesLoaded)
        resume = u"正在加载中"_qs;
    else if (state.resumesLoadFailed)
        resume = qtTrId("interview_settings_load_failed");
    else
        resume = state.resume ? state.resume->title : u"未选择"_qs;
    // Judged by the resume alone, whatever the list's load state: a selected resume with a title
    // is ready even while the value beside it reports loading.
    const bool resumeReady = state.resume && !state.resume->title.isEmpty();
    const QString noJd = qtTrId("interview_settings_no_jd");
    // A failed load does not change this text; it shows only in the row's ready flag. Having no
    // terms still counts as ready.
    const QString terms
        = state.hotwordCount > 0 ? hotwordsCountText(state.hotwordCount) : qtTrId("interview_settings_terms_none");
    return {
        {.label = u"简历"_qs, .value = resume, .ready = resumeReady},
        {.label = qtTrId("interview_settings_jd_title"),
         .value = state.jdTitle.value_or(noJd),
         .ready = state.jdTitle.has_value()},
        {.label = u"语言"_qs, .value = state.speechLanguageName, .ready = !state.translationBlocked},
        {.label = qtTrId("interview_settings_terms_title"), .value = terms, .ready = !state.hotwordsFailed},
        {.label = u"模型"_qs,
         .value = state.modelTier ? state.modelTier->shortLabel : u"加载中"_qs,
         .ready = state.modelTier != nullptr},
        {.label = u"知识库"_qs, .value = state.knowledgeBaseEnabled ? u"已启用"_qs : u"未启用"_qs, .ready = true},
        {.label = qtTrId("interview_settings_prompt_title"),
         .value = state.answerPromptName.value_or(qtTrId("interview_settings_prompt_default")),
         .ready = true},
        {.label = u"翻译"_qs,
         .value = state.translationName.value_or(u"未启用"_qs),
         .ready = !state.translationBlocked},
        {.label = qtTrId("interview_settings_region_title"), .value = state.regionName, .ready = state.regionAvailable},
        nativeAudioSummary(state.audio),
    };
}

// The upper limit is applied last and so beats the 220 floor. With a limit of 420, a window of 400
// gives 220 (140 raised), 600 gives 340, and 900 gives 420 (640 cut).
int dialogListHeight(int windowHeight, int maxHeight)
{
    return std::min(maxHeight, std::max(220, windowHeight - 260));
}

SessionErrorBanner sessionErrorBanner(const QString& report, bool audio)
{
    return {.title = audio ? qtTrId("interview_session_audio_notice") : qtTrId("interview_settings_network_error_title"),
            .message = sessionErrorText(report)};
}

// dynamic_cast yields null for another exception type and for a null pointer alike, so both end in
// the general sentence.
QString audioPermissionFailureText(const Failure& failure)
{
    if (const auto* own = dynamic_cast<const GeneralException*>(failure.get()))
        return own->message();
    //% "Couldn't ask this computer for the audio permissions. Restart Vantoro and try again."
    return qtTrId("interview_settings_error_audio_permissions");
}

// Only the exception's type counts here: a GeneralException means the address is missing, and its
// own message is not shown.
QString connectionAddressFailureText(const Failure& failure)
{
    if (dynamic_cast<const GeneralException*>(failure.get()))
        //% "Enter the desktop's connection address first, for example 192.168.1.8:8080."
        return qtTrId("interview_settings_error_address_missing");
    //% "Couldn't save the connection address. Try again."
    return qtTrId("interview_settings_error_address_not_saved");
}

} // namespace vantoro
