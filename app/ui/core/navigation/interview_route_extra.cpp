/*
 * Reads the extra of the interview settings route, trying the typed form first and a plain map
 * second. Each part of a map goes through its own helper, so one unreadable part falls back to its
 * default and leaves the others intact.
 */
#include "ui/core/navigation/interview_route_extra.h"

#include "ui/core/navigation/route_extra_values.h"

namespace vantoro {

namespace {

using namespace route_extra;

InterviewCopilotSessionMode interviewModeFrom(const QVariant& value)
{
    if (const auto mode = as<InterviewCopilotSessionMode>(value))
        return *mode;
    // An empty optional equals no text, so a value that is not text falls through to single
    // stream.
    if (as<QString>(value) == u"doubleStream"_qs)
        return InterviewCopilotSessionMode::doubleStream;
    return InterviewCopilotSessionMode::singleStream;
}

std::optional<InterviewJdAttachment> jdAttachmentFrom(const QVariant& value)
{
    if (const auto attachment = as<InterviewJdAttachment>(value))
        return attachment;
    const auto map = as<QVariantMap>(value);
    if (!map)
        return std::nullopt;
    // The second spelling counts only when the first has no value. An "attemptId" holding the text
    // "7" does not fall back to "attempt_id"; it reads as none and drops the whole attachment.
    const std::optional<qint64> attemptId = asInteger(valueOr(*map, u"attemptId"_qs, u"attempt_id"_qs));
    const std::optional<QString> title = as<QString>(map->value(u"title"_qs));
    if (!attemptId || !title || title->trimmed().isEmpty())
        return std::nullopt;
    // The title is shown as the analysis named it.
    return InterviewJdAttachment{.attemptId = *attemptId, .title = *title};
}

std::optional<QString> resumeIdFrom(const QVariant& value)
{
    const std::optional<QString> text = as<QString>(value);
    if (!text)
        return std::nullopt;
    // Unlike the title above, the id is handed on trimmed: " r1 " becomes "r1".
    QString id = text->trimmed();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

} // namespace

InterviewSettingsRouteExtra interviewSettingsRouteExtraFromExtra(const QVariant& extra)
{
    if (const auto typed = as<InterviewSettingsRouteExtra>(extra))
        return *typed;
    const auto map = as<QVariantMap>(extra);
    if (!map)
        return {};
    return InterviewSettingsRouteExtra{
        .interviewMode = interviewModeFrom(map->value(u"interviewMode"_qs)),
        .pendingJdAttachment = jdAttachmentFrom(map->value(u"pendingJdAttachment"_qs)),
        .pendingResumeId = resumeIdFrom(valueOr(*map, u"pendingResumeId"_qs, u"pending_resume_id"_qs)),
    };
}

} // namespace vantoro
