#pragma once

#include "domain/models/interview/resume_import_pending_record.h"
#include "utils/result.h"

#include <QCoroTask>

#include <optional>

namespace vantoro {

class PreferencesService;

// At most one pending import record per account.
class ResumeImportPendingStore {
public:
    virtual ~ResumeImportPendingStore() = default;
    ResumeImportPendingStore(const ResumeImportPendingStore&) = delete;
    ResumeImportPendingStore& operator=(const ResumeImportPendingStore&) = delete;

    // `Ok` with nothing when the account has no record; a record that cannot be read, or
    // that names another account, is an `Error` and stays where it is.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> read(QString accountScope) = 0;
    // Replaces the record of the record's own account.
    [[nodiscard]] virtual QCoro::Task<Result<void>> write(ResumeImportPendingRecord record) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> clear(QString accountScope) = 0;

protected:
    ResumeImportPendingStore() = default;
};

class PreferencesResumeImportPendingStore final : public ResumeImportPendingStore {
public:
    explicit PreferencesResumeImportPendingStore(PreferencesService& preferences);

    [[nodiscard]] QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> read(QString accountScope) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(ResumeImportPendingRecord record) override;
    [[nodiscard]] QCoro::Task<Result<void>> clear(QString accountScope) override;

private:
    PreferencesService& m_preferences;
};

} // namespace vantoro
