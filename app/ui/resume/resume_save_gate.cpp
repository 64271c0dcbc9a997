#include "ui/resume/resume_save_gate.h"

#include "ui/core/ui/confirm_dialog_model.h"
#include "ui/resume/resume_view_model.h"

namespace vantoro {

QCoro::Task<bool> ensureResumeSavedBeforeHandoff(QPointer<QObject> screen, QString resumeId,
                                                 QPointer<ResumeViewModel> viewModel, DialogPresenter* dialogs)
{
    if (!viewModel)
        co_return false;
    Result<void> saved = co_await viewModel->flushResumeSave(resumeId);
    while (saved.error()) {
        if (!screen || !viewModel)
            co_return false;
        ConfirmDialogModel::Texts question{
            //% "Your latest changes are not saved"
            .title = qtTrId("resume_save_gate_title"),
            .iconName = u"warning_amber"_qs,
            //% "Retry saving before analysis so the report includes your latest edits."
            .message = qtTrId("resume_save_gate_message"),
            //% "Retry save"
            .confirmText = qtTrId("resume_save_gate_retry"),
            .destructive = false,
        };
        const bool retry = co_await askToConfirm(*dialogs, std::move(question));
        if (!retry || !viewModel)
            co_return false;
        saved = co_await viewModel->retryResumeSave(resumeId);
    }
    co_return true;
}

} // namespace vantoro
