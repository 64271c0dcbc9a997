#pragma once

#include "domain/models/resume_analysis/resume_analysis_pending_create_record.h"
#include "utils/result.h"

#include <QCoroTask>

#include <optional>

namespace vantoro {

class PreferencesService;

// Each resume's written-down analysis start on the device; at most one per resume.
class ResumeAnalysisPendingCreateStore {
public:
    virtual ~ResumeAnalysisPendingCreateStore() = default;
    ResumeAnalysisPendingCreateStore(const ResumeAnalysisPendingCreateStore&) = delete;
    ResumeAnalysisPendingCreateStore& operator=(const ResumeAnalysisPendingCreateStore&) = delete;

    // `Ok` with nothing when none is stored; a stored text that cannot be read is a format
    // error and stays in place for the caller to clear.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<ResumeAnalysisPendingCreateRecord>>> read(qint64 resumeId)
        = 0;
    // Replaces the resume's record.
    [[nodiscard]] virtual QCoro::Task<Result<void>> write(ResumeAnalysisPendingCreateRecord record) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> clear(qint64 resumeId) = 0;

protected:
    ResumeAnalysisPendingCreateStore() = default;
};

class PreferencesResumeAnalysisPendingCreateStore final : public ResumeAnalysisPendingCreateStore {
public:
    explicit PreferencesResumeAnalysisPendingCreateStore(PreferencesService& preferences);

    [[nodiscard]] QCoro::Task<Result<std::optional<ResumeAnalysisPendingCreateRecord>>> read(qint64 resumeId) override;
    [[nodiscard]] QCoro::Task<Result<void>> write(ResumeAnalysisPendingCreateRecord record) override;
    [[nodiscard]] QCoro::Task<Result<void>> clear(qint64 resumeId) override;

private:
    PreferencesService& m_preferences;
};

} // namespace vantoro
