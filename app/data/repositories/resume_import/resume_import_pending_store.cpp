/*
 * Keeps a pending resume import as JSON text in the preferences, under a key made from the account
 * scope. Reading goes through the stored text, a bounded JSON parse and the record's own parser,
 * and stops at the first failure. Writing takes the key from the record itself, while clearing
 * saves an empty value under the same key.
 */
#include "data/repositories/resume_import/resume_import_pending_store.h"

#include "data/services/preferences_service.h"
#include "utils/bounded_json.h"
#include "utils/format_error.h"

namespace vantoro {

PreferencesResumeImportPendingStore::PreferencesResumeImportPendingStore(PreferencesService& preferences)
    : m_preferences(preferences)
{
}

QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>>
PreferencesResumeImportPendingStore::read(QString accountScope)
{
    const auto stored = co_await m_preferences.fetchResumeImportPending(resumeImportAccountKey(accountScope));
    if (const Error* error = stored.error())
        co_return *error;
    // No stored text is a normal outcome: the empty Ok tells the caller there is nothing pending,
    // as distinct from a failed read.
    if (!stored.value())
        co_return Ok{};
    const Result<Json> json = parseBoundedJson(stored.value()->toUtf8(), u"A pending resume import");
    if (const Error* error = json.error())
        co_return *error;
    auto record = ResumeImportPendingRecord::fromJson(json.value());
    if (const Error* error = record.error())
        co_return *error;
    // The record carries its own account scope besides the key it was found under. Both must match
    // exactly, so one account is never handed an import that names another.
    if (record.value().accountScope != accountScope)
        co_return formatError(u"pending resume import account mismatch"_qs);
    co_return Ok{std::optional(record.value())};
}

QCoro::Task<Result<void>> PreferencesResumeImportPendingStore::write(ResumeImportPendingRecord record)
{
    // The key and the text come from the same record, so whatever write stores passes the account
    // check in read for that scope.
    const QString text = QString::fromStdString(record.toJson().dump());
    co_return co_await m_preferences.saveResumeImportPending(resumeImportAccountKey(record.accountScope), text);
}

QCoro::Task<Result<void>> PreferencesResumeImportPendingStore::clear(QString accountScope)
{
    // Clearing never parses what is stored, so it also works on a record that read rejects.
    co_return co_await m_preferences.saveResumeImportPending(resumeImportAccountKey(accountScope), std::nullopt);
}

} // namespace vantoro
