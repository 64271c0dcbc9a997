/*
 * Turns one server-sent event of a job's stream into either a job or a preview value. The event's
 * data is parsed as JSON first, then the event name picks the parser, and other names are errors.
 * A job event must belong to the job asked for, while a preview event must carry an id of the
 * resumable form.
 */
#include "data/services/api/model/interview/resume_import_stream_event_api_model.h"

#include "data/services/api/model/interview/resume_import_wire_reader.h"
#include "utils/bounded_json.h"

#include <QRegularExpression>

namespace vantoro {

Result<ResumeImportPreviewApiModel> ResumeImportPreviewApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import preview"_qs);
    if (read.failed())
        return read.finish(ResumeImportPreviewApiModel{});
    const Json* kind = read.present("kind");
    // A missing or non-string kind becomes empty text, so it fails the same test as an unknown
    // kind.
    const std::string kindText = kind && kind->is_string() ? kind->get<std::string>() : std::string();
    if (kindText != "reset" && kindText != "delta")
        return formatError(u"resume import preview kind must be reset or delta"_qs);
    ResumeImportPreviewApiModel preview;
    preview.kind
        = kindText == "reset" ? ResumeImportPreviewKindApiModel::reset : ResumeImportPreviewKindApiModel::delta;
    preview.generation = read.requiredPositive("generation");
    preview.sequence = read.requiredNonNegative("sequence");
    // Needed here because the success return below does not ask the reader: without this check a
    // generation of 0 would be accepted.
    if (read.failed())
        return read.finish(std::move(preview));

    if (preview.kind == ResumeImportPreviewKindApiModel::delta) {
        const Json* delta = read.present("delta");
        // The text is tested without trimming, so a delta of a single space or line break is kept
        // as real content.
        if (preview.sequence < 1 || !delta || !delta->is_string() || delta->get<std::string>().empty())
            return formatError(u"delta preview must have a positive sequence and non-empty delta"_qs);
        preview.delta = QString::fromStdString(delta->get<std::string>());
    } else if (preview.sequence != 0 || read.has("delta")) {
        // Uses has rather than present, so a reset with "delta": null is refused as well.
        return formatError(u"reset preview must have sequence zero and no delta"_qs);
    }
    return Ok{std::move(preview)};
}

bool isResumeImportEventId(const QString& id)
{
    // Anchored at the very end: "$" alone would let a trailing line break through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]+-[0-9]+"_qs));
    // Both sides need at least one digit: "12-0" matches, "12-" and "12" do not.
    return pattern.match(id).hasMatch();
}

Result<ResumeImportStreamEventApiModel> parseResumeImportStreamEvent(qint64 jobId, const SseEvent& event)
{
    // Runs before the event name is looked at, so unreadable data is reported even for an
    // unsupported event.
    const Result<Json> data = parseBoundedJson(event.data.toUtf8(), u"A resume import event");
    if (const Error* error = data.error())
        return *error;
    if (event.event == u"job") {
        auto job = ResumeImportJobApiModel::fromJson(data.value());
        if (const Error* error = job.error())
            return *error;
        // Keeps the state of another job from being taken for the one being followed.
        if (job.value().jobId != jobId)
            return formatError(u"resume import stream returned wrong job"_qs);
        return Ok<ResumeImportStreamEventApiModel>{ResumeImportJobStreamEventApiModel{job.value()}};
    }
    if (event.event == u"preview") {
        if (!event.id || !isResumeImportEventId(*event.id))
            return formatError(u"preview event must include a valid id"_qs);
        auto preview = ResumeImportPreviewApiModel::fromJson(data.value());
        if (const Error* error = preview.error())
            return *error;
        return Ok<ResumeImportStreamEventApiModel>{ResumeImportPreviewStreamEventApiModel{*event.id, preview.value()}};
    }
    return formatError(u"unsupported resume import event: "_qs + event.event);
}

} // namespace vantoro
