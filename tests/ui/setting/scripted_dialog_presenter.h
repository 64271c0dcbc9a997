#pragma once

#include "utils/completer.h"
#include "utils/dialog_presenter.h"

#include <QStringList>
#include <QVariant>

#include <deque>

namespace vantoro::test {

// Shows nothing: keeps every dialog asked for open until the test answers it. Dialogs still
// open when it goes are answered with nothing, as dialogs that go with their window are.
class ScriptedDialogPresenter final : public DialogPresenter {
public:
    ~ScriptedDialogPresenter() override
    {
        while (!m_open.empty())
            answer({});
    }
    ScriptedDialogPresenter() = default;
    ScriptedDialogPresenter(const ScriptedDialogPresenter&) = delete;
    ScriptedDialogPresenter& operator=(const ScriptedDialogPresenter&) = delete;
    ScriptedDialogPresenter(ScriptedDialogPresenter&&) = delete;
    ScriptedDialogPresenter& operator=(ScriptedDialogPresenter&&) = delete;

    [[nodiscard]] QCoro::Task<QVariant> showDialog(DialogRoute route) override
    {
        m_asked.append(route.dialog.fileName());
        const Completer<QVariant> answered;
        m_open.push_back(answered);
        co_return co_await answered.future();
    }

    // Closes the oldest open dialog with `value`.
    void answer(const QVariant& value)
    {
        Completer<QVariant> oldest = m_open.front();
        m_open.pop_front();
        oldest.complete(value);
    }

    // The file names of the dialogs asked for, in order.
    [[nodiscard]] const QStringList& asked() const { return m_asked; }
    [[nodiscard]] std::size_t open() const { return m_open.size(); }

private:
    QStringList m_asked;
    std::deque<Completer<QVariant>> m_open;
};

} // namespace vantoro::test
