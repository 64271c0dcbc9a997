#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "ui/interview/prompts/answer_prompt_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace vantoro {

class CopilotViewModel;
class DialogPresenter;
class NotificationManager;
class PageNavigator;

// The answer-prompt list with its add-or-edit and delete dialogs, for one screen. The
// settings screen shows the list as a dialog in expanded windows and as a page below them;
// it closes the list for add, edit and delete and opens it again once they are done. A
// running session keeps the list open beneath them. Every step checks after each wait that
// the screen is still there.
class AnswerPromptDialogs final : public QObject {
    Q_OBJECT

public:
    enum class Screen {
        settings,
        session,
    };

    // App-wide services, which outlive the screen.
    struct Services {
        DialogPresenter& dialogs;
        NotificationManager& notifications;
        // Where the settings screen's page form goes; the session needs none.
        PageNavigator* navigator = nullptr;
        // Asked each time the settings screen's list opens; none shows the dialog form.
        std::function<bool()> usesExpandedContent{};
    };

    // The view model may go before this object, which its screen owns.
    AnswerPromptDialogs(CopilotViewModel& viewModel, Screen screen, Services services, QObject* parent = nullptr);

    [[nodiscard]] QCoro::Task<void> showList();

private:
    [[nodiscard]] QCoro::Task<QVariant> showListOnce();
    [[nodiscard]] QCoro::Task<void> run(AnswerPromptListModel::Action action,
                                        std::optional<InterviewAnswerInstruction> instruction);
    [[nodiscard]] QCoro::Task<void> showAddOrEdit(std::optional<InterviewAnswerInstruction> instruction);
    [[nodiscard]] QCoro::Task<void> showDelete(InterviewAnswerInstruction instruction);
    [[nodiscard]] bool onSettingsScreen() const { return m_screen == Screen::settings; }
    // The screen and its view model are both still there.
    [[nodiscard]] static bool present(const QPointer<AnswerPromptDialogs>& self);

    QPointer<CopilotViewModel> m_viewModel;
    const Screen m_screen;
    Services m_services;
};

} // namespace vantoro
