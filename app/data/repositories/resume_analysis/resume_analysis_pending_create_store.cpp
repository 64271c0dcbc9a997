/*
 * Keeps pending analysis starts as JSON text in the preferences, one entry per resume id. Writing
 * serializes the record, and reading reverses that in stages, stopping at the first one that
 * fails.
 */
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"

#include "data/services/preferences_service.h"
#include "utils/bounded_json.h"
#include "utils/format_error.h"

namespace vantoro {

PreferencesResumeAnalysisPendingCreateStore::PreferencesResumeAnalysisPendingCreateStore(
    PreferencesService& preferences)
    : m_preferences(preferences)
{
}

QCoro::Task<Result<std::optional<ResumeAnalysisPendingCreateRecord>>>
PreferencesResumeAnalysisPendingCreateStore::read(qint64 resumeId)
{
    const auto stored = co_await m_preferences.fetchResumeAnalysisPendingCreate(resumeId);
    if (const Error* error = stored.error())
        co_return *error;
    // No stored text is a normal outcome, so it gives an empty optional rather than an error.
    if (!stored.value())
        co_return Ok{};
    const Result<Json> json = parseBoundedJson(stored.value()->toUtf8(), u"A pending resume analysis create");
    if (const Error* error = json.error())
        co_return *error;
    // Text such as `[1]` is valid JSON but not an object, so it is turned away before the record
    // reads its fields.
    if (!json.value().is_object())
        co_return formatError(u"Invalid pending create payload"_qs);
    auto record = ResumeAnalysisPendingCreateRecord::fromJson(json.value());
    if (const Error* error = record.error())
        co_return *error;
    co_return Ok{std::optional(record.value())};
}

QCoro::Task<Result<void>> PreferencesResumeAnalysisPendingCreateStore::write(ResumeAnalysisPendingCreateRecord record)
{
    // The text is made before the wait, and the record's own resume id chooses the entry.
    const QString text = QString::fromStdString(record.toJson().dump());
    co_return co_await m_preferences.saveResumeAnalysisPendingCreate(record.resumeId, text);
}

QCoro::Task<Result<void>> PreferencesResumeAnalysisPendingCreateStore::clear(qint64 resumeId)
{
    // Clearing is a save with no text, which `read` then reports as nothing stored.
    co_return co_await m_preferences.saveResumeAnalysisPendingCreate(resumeId, std::nullopt);
}

} // namespace vantoro
