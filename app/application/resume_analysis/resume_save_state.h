#pragma once

#include "application/resume_analysis/resume_save_status.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace vantoro {

// How far each resume's edits are saved, for work that must not use a resume before its
// latest edits are stored. Resumes are named by their id text.
class ResumeSaveState {
public:
    virtual ~ResumeSaveState() = default;
    ResumeSaveState(const ResumeSaveState&) = delete;
    ResumeSaveState& operator=(const ResumeSaveState&) = delete;

    // `idle` for a resume never edited.
    [[nodiscard]] virtual ResumeSaveStatus saveStatusFor(const QString& resumeId) const = 0;
    // Empty unless the last save failed.
    [[nodiscard]] virtual Failure saveErrorFor(const QString& resumeId) const = 0;
    // Saving, failed, or a document waiting.
    [[nodiscard]] virtual bool hasPendingResumeSave(const QString& resumeId) const = 0;
    [[nodiscard]] virtual bool canAnalyzeResume(const QString& resumeId) const = 0;
    // A failed save answers its failure at once and sends nothing.
    [[nodiscard]] virtual QCoro::Task<Result<void>> flushResumeSave(QString resumeId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> retryResumeSave(QString resumeId) = 0;
    // Calls `onChange` after every change of any resume's save state, while `context` lives.
    virtual QMetaObject::Connection onSaveStateChanged(QObject* context, std::function<void()> onChange) = 0;

protected:
    ResumeSaveState() = default;
};

} // namespace vantoro
