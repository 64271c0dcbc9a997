#include "ui/resume/resume_save_gate.h"

#include "ui/core/ui/confirm_dialog_model.h"
#include "ui/resume/resume_view_model.h"

namespace vantoro {

namespace {

QString saveGateMessage(ResumeHandoff handoff)
{
    switch (handoff) {
    case ResumeHandoff::interview:
        //% "Retry saving before the interview so it uses your latest edits."
        return qtTrId("resume_save_gate_message_interview");
    case ResumeHandoff::leaving:
        break;
    }
    //% "Retry saving before you leave this resume so your latest edits are not lost."
    return qtTrId("resume_save_gate_message_leaving");
}

} // namespace

QCoro::Task<bool> ensureResumeSavedBeforeHandoff(QPointer<QObject> screen, QString resumeId,
                                                 QPointer<ResumeViewModel> viewModel, DialogPresenter* dialogs,
                                                 ResumeHandoff handoff)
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
            .message = saveGateMessage(handoff),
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
