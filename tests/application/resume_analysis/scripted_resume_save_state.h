/*
 * Stands in for the saving of a resume so that a test can decide when a save ends and how. Flush
 * and retry both go through `startSave`, and their coroutines stay suspended until `finishSave`
 * completes the shared completer. The resume id is ignored throughout, so one object plays one
 * resume.
 */
#pragma once

#include "application/resume_analysis/resume_save_state.h"
#include "utils/completer.h"

#include <QObject>

#include <optional>

namespace vantoro::test {

// One resume's saving as a test plays it: the status is set by the test, and a flush either
// answers at once or waits for the test to finish the save.
class ScriptedResumeSaveState final : public QObject, public ResumeSaveState {
    Q_OBJECT

public:
    [[nodiscard]] ResumeSaveStatus saveStatusFor(const QString&) const override { return status; }
    [[nodiscard]] Failure saveErrorFor(const QString&) const override { return error; }
    [[nodiscard]] bool hasPendingResumeSave(const QString&) const override
    {
        return status != ResumeSaveStatus::idle || queued;
    }
    [[nodiscard]] bool canAnalyzeResume(const QString& resumeId) const override
    {
        return status == ResumeSaveStatus::idle && !hasPendingResumeSave(resumeId);
    }
    // A failed state returns the stored error without trying again, and an idle one with nothing
    // queued succeeds at once. Otherwise the call starts a save or joins the running one.
    QCoro::Task<Result<void>> flushResumeSave(QString) override
    {
        ++flushes;
        if (status == ResumeSaveStatus::error)
            co_return Error{error};
        if (status == ResumeSaveStatus::idle && !queued)
            co_return Ok{};
        const Completer<Result<void>> save = startSave();
        co_return co_await save.future();
    }
    // Unlike a flush, this starts a save from the error state. While a save runs with nothing
    // queued, it returns success without waiting for it.
    QCoro::Task<Result<void>> retryResumeSave(QString) override
    {
        ++retries;
        if (status != ResumeSaveStatus::error && !queued)
            co_return Ok{};
        const Completer<Result<void>> save = startSave();
        co_return co_await save.future();
    }
    QMetaObject::Connection onSaveStateChanged(QObject* context, std::function<void()> onChange) override
    {
        return connect(this, &ScriptedResumeSaveState::changed, context, std::move(onChange));
    }

    // Ends the running save; a document queued meanwhile stays queued.
    void finishSave(Result<void> outcome)
    {
        // Requires a running save. The completer is copied out and `running` cleared first, so a
        // slot on `changed` that flushes again starts a new save and does not join the finished
        // one.
        Completer<Result<void>> save = *running;
        running.reset();
        if (const Error* failed = outcome.error()) {
            status = ResumeSaveStatus::error;
            error = failed->error;
        } else {
            status = ResumeSaveStatus::idle;
            error.reset();
        }
        emit changed();
        // Completed last, so that whoever awaits the save already finds the final status and
        // error.
        save.complete(std::move(outcome));
    }
    void setStatus(ResumeSaveStatus next)
    {
        // Changes only the status: no save is started or ended, and `queued` stays as it was.
        status = next;
        emit changed();
    }

    ResumeSaveStatus status = ResumeSaveStatus::idle;
    Failure error;
    bool queued = false;
    std::optional<Completer<Result<void>>> running;
    int flushes = 0;
    int retries = 0;

signals:
    void changed();

private:
    Completer<Result<void>> startSave()
    {
        // A new save takes the queued document with it, so `queued` is cleared. If a save is
        // already running, the caller shares its completer, and a document queued meanwhile stays
        // queued.
        if (!running) {
            running = Completer<Result<void>>{};
            queued = false;
            status = ResumeSaveStatus::saving;
            emit changed();
        }
        return *running;
    }
};

} // namespace vantoro::test
