/*
 * Pure rules that turn a session, the bar's value and the preview's visibility into titles, icons,
 * captions and bar values. They hold no state: the caller keeps the parsing progress, passes it in
 * and stores what `raisedParseProgress` returns. A missing session is read as preparing, or as
 * queued for the title, so the screen has something to show before the import is known.
 */
#include "ui/resume/import_screen/resume_import_progress_rules.h"

#include <algorithm>
#include <cmath>

namespace vantoro::resume_import_progress {

namespace {

using Phase = ResumeImportClientPhase;

struct PhaseRow {
    Phase phase;
    // In processing, for example, the bar enters at 0.32 or higher and gains 0.006 per tick, so it
    // needs about 100 ticks to reach 0.92.
    ParseLimits limits;
    QString text;
};

// The failed phase's limits are the bar's current value; see `parseLimits`.
const PhaseRow kPhases[] = {
    {Phase::preparing, {0, 0, 0}, u"正在准备文件"_qs},
    {Phase::uploading, {0, 0, 0}, u"正在上传文件"_qs},
    {Phase::submitting, {0.04, 0.12, 0.012}, u"上传完成，正在创建任务"_qs},
    {Phase::queued, {0.08, 0.3, 0.008}, u"任务正在排队"_qs},
    {Phase::processing, {0.32, 0.92, 0.006}, u"正在解析简历"_qs},
    {Phase::loadingResult, {0.96, 0.98, 0.003}, u"解析完成，正在打开简历"_qs},
    {Phase::completed, {1.0, 1.0, 0}, u"简历已导入"_qs},
    {Phase::failed, {0, 0, 0}, u"简历处理失败，请重新上传"_qs},
};

const QString kGeneratingText = u"正在生成简历"_qs;
const QString kRetryingText = u"网络不稳定，正在重试…"_qs;
const QString kFailedFallback = u"简历处理失败，请重新上传"_qs;

const PhaseRow& rowOf(std::optional<Phase> phase)
{
    // The result of the search is dereferenced unchecked, so each phase must have a row in
    // `kPhases`; a new phase needs one too.
    const Phase wanted = phase.value_or(Phase::preparing);
    return *std::ranges::find(kPhases, wanted, &PhaseRow::phase);
}

std::optional<Phase> phaseOf(const std::optional<ResumeImportSession>& session)
{
    return session ? std::optional(session->phase()) : std::nullopt;
}

bool isFailed(const std::optional<ResumeImportSession>& session)
{
    // Failure is read from the displayed status, while completion below is read from the phase.
    // Callers test failure first, so it wins if both hold.
    return session && session->displayStatus() == ResumeImportJobStatus::failed;
}

bool isCompleted(const std::optional<ResumeImportSession>& session)
{
    return session && session->phase() == Phase::completed;
}

} // namespace

ParseLimits parseLimits(std::optional<ResumeImportClientPhase> phase, double current)
{
    // Floor and cap both equal the current value, so raising changes nothing and a tick finds the
    // cap already reached.
    if (phase == Phase::failed)
        return {current, current, 0};
    return rowOf(phase).limits;
}

double raisedParseProgress(std::optional<ResumeImportClientPhase> phase, double current)
{
    if (phase == Phase::completed)
        return 1.0;
    // On entering processing, 0.12 rises to 0.32, while 0.5 stays 0.5.
    return std::max(current, parseLimits(phase, current).floor);
}

QString statusTitle(const std::optional<ResumeImportSession>& session)
{
    switch (session ? session->displayStatus() : ResumeImportJobStatus::queued) {
    case ResumeImportJobStatus::queued:
        return u"排队中"_qs;
    case ResumeImportJobStatus::running:
        return u"处理中"_qs;
    case ResumeImportJobStatus::succeeded:
        return u"处理完成"_qs;
    case ResumeImportJobStatus::failed:
        return u"处理失败"_qs;
    }
    return {};
}

ResumeImportStatusIcon::Value statusIcon(const std::optional<ResumeImportSession>& session)
{
    if (isFailed(session))
        return ResumeImportStatusIcon::Failed;
    if (isCompleted(session))
        return ResumeImportStatusIcon::Completed;
    return ResumeImportStatusIcon::Document;
}

QString detailLine(const std::optional<ResumeImportSession>& session, bool previewVisible)
{
    if (isFailed(session)) {
        const QString message = session->messageText();
        // A message of nothing but whitespace counts as none; any other is shown as it came,
        // untrimmed.
        return message.trimmed().isEmpty() ? kFailedFallback : message;
    }
    // Retrying hides the phase's own text, but not a failure, which has returned above.
    if (session && session->retrying())
        return kRetryingText;
    if (previewVisible && phaseOf(session) == Phase::processing)
        return kGeneratingText;
    return rowOf(phaseOf(session)).text;
}

bool showsProgressRows(const std::optional<ResumeImportSession>& session, bool previewVisible)
{
    return !isFailed(session) && !isCompleted(session) && !previewVisible;
}

ProgressRow uploadRow(const std::optional<ResumeImportSession>& session)
{
    // No session falls into preparing, so the cases below that read `session` have one.
    switch (phaseOf(session).value_or(Phase::preparing)) {
    case Phase::preparing:
        return {ResumeImportBarKind::Indeterminate, 0, u"准备中"_qs};
    case Phase::uploading:
        // Everything is sent but the phase has not moved on, so the bar shows waiting instead of
        // resting at 100%.
        if (session->uploadProgress() >= 1.0)
            return {ResumeImportBarKind::Indeterminate, 0, u"确认中"_qs};
        return {ResumeImportBarKind::Measured, session->uploadProgress(), percentText(session->uploadProgress())};
    case Phase::failed:
        // A failed import keeps the share that was uploaded: a failure at 0.4 still reads 40%.
        return {ResumeImportBarKind::Measured, session->uploadProgress(), percentText(session->uploadProgress())};
    case Phase::submitting:
    case Phase::queued:
    case Phase::processing:
    case Phase::loadingResult:
    case Phase::completed:
        break;
    }
    return {ResumeImportBarKind::Done, 1.0, u"已完成"_qs};
}

ProgressRow parseRow(const std::optional<ResumeImportSession>& session, double parseProgress)
{
    const Phase phase = phaseOf(session).value_or(Phase::preparing);
    // Before submission the row shows zero whatever `parseProgress` holds.
    if (phase == Phase::preparing || phase == Phase::uploading)
        return {ResumeImportBarKind::Measured, 0, u"等待中"_qs};
    return {ResumeImportBarKind::Measured, parseProgress, percentText(parseProgress)};
}

QString percentText(double value)
{
    // NaN is caught first because clamp would let it through, and converting it to int is
    // undefined. Rounding down keeps 0.999 at 99%, so 100% appears only when the value is full.
    const double held = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    // The nudge keeps 0.57 at 57: its product with 100 lands just below.
    return QString::number(static_cast<int>(std::floor(held * 100 + 1e-9))) + u'%';
}

} // namespace vantoro::resume_import_progress
