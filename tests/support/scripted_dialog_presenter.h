#pragma once

#include "utils/completer.h"
#include "utils/dialog_presenter.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vantoro::test {

// Shows nothing: keeps each dialog asked for open until the test closes it. Dialogs still
// open when it goes away close without a result, as they do with their window.
class ScriptedDialogPresenter final : public DialogPresenter {
public:
    ScriptedDialogPresenter() = default;
    ~ScriptedDialogPresenter() override
    {
        while (!m_open.empty())
            close();
    }
    ScriptedDialogPresenter(const ScriptedDialogPresenter&) = delete;
    ScriptedDialogPresenter& operator=(const ScriptedDialogPresenter&) = delete;
    ScriptedDialogPresenter(ScriptedDialogPresenter&&) = delete;
    ScriptedDialogPresenter& operator=(ScriptedDialogPresenter&&) = delete;

    QCoro::Task<QVariant> showDialog(DialogRoute route) override
    {
        m_shown.append(route.dialog.fileName());
        const Completer<QVariant> closed;
        m_open.push_back(std::make_unique<Open>(Open{std::move(route), closed}));
        co_return co_await closed.future();
    }

    // The file names of every dialog asked for, in order.
    [[nodiscard]] const QStringList& shown() const { return m_shown; }
    [[nodiscard]] bool isOpen() const { return !m_open.empty(); }
    // The view model of the dialog on top; none when no dialog is open.
    [[nodiscard]] QObject* viewModel() const { return m_open.empty() ? nullptr : m_open.back()->route.viewModel; }

    // Closes the dialog on top with `result`.
    void close(const QVariant& result = {})
    {
        if (m_open.empty())
            return;
        Completer<QVariant> closed = m_open.back()->closed;
        m_open.pop_back();
        closed.complete(result);
    }

private:
    struct Open {
        DialogRoute route;
        Completer<QVariant> closed;
    };

    QStringList m_shown;
    std::vector<std::unique_ptr<Open>> m_open;
};

} // namespace vantoro::test
