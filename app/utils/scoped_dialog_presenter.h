#pragma once

#include "utils/dialog_presenter.h"

#include <memory>

namespace vantoro {

// Shows dialogs through another presenter for a screen whose dialogs hold on to its parts:
// `close` ends every dialog still open at once, before those parts go, and shows no more.
class ScopedDialogPresenter final : public DialogPresenter {
public:
    explicit ScopedDialogPresenter(DialogPresenter& dialogs);
    ~ScopedDialogPresenter() override;
    ScopedDialogPresenter(const ScopedDialogPresenter&) = delete;
    ScopedDialogPresenter& operator=(const ScopedDialogPresenter&) = delete;
    ScopedDialogPresenter(ScopedDialogPresenter&&) = delete;
    ScopedDialogPresenter& operator=(ScopedDialogPresenter&&) = delete;

    [[nodiscard]] QCoro::Task<QVariant> showDialog(DialogRoute route) override;

    void close() { m_scope.reset(); }

private:
    DialogPresenter& m_dialogs;
    // Its end ends the dialogs shown through this presenter.
    std::unique_ptr<QObject> m_scope;
};

} // namespace vantoro
