#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

Q_MOC_INCLUDE("ui/resume/list/resume_list_screen_model.h")

namespace vantoro {

class CopilotEntryActions;
class CoveringPageNavigator;
class FileChooser;
class KnowledgeBasePanelModel;
class ResumeAvatarLoader;
class ResumeDetailPresenter;
class ResumeListScreenModel;
class ResumeSectionEditors;
class ScopedDialogPresenter;

// One visit of the materials screen: its model and everything the resumes it opens share.
class ResumeListRouteHost final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resumes route makes it")
    Q_PROPERTY(vantoro::ResumeListScreenModel* screen READ screen CONSTANT)

public:
    struct Parts {
        // The dialogs of the screen and of what it opens; they end before the other parts go.
        std::unique_ptr<ScopedDialogPresenter> dialogs;
        // The pages the screen and what it opens push.
        std::unique_ptr<CoveringPageNavigator> pages;
        std::unique_ptr<CopilotEntryActions> copilot;
        std::unique_ptr<ResumeSectionEditors> editors;
        std::unique_ptr<ResumeAvatarLoader> avatars;
        std::unique_ptr<FileChooser> files;
        std::unique_ptr<ResumeDetailPresenter> presenter;
        // The knowledge base panel's pair of view models and actions.
        std::unique_ptr<KnowledgeBasePanelModel> knowledgeBase;
    };
    using ScreenFactory = std::function<std::unique_ptr<ResumeListScreenModel>(Parts&)>;

    ResumeListRouteHost(Parts parts, const ScreenFactory& makeScreen, QObject* parent = nullptr);
    ~ResumeListRouteHost() override;
    ResumeListRouteHost(const ResumeListRouteHost&) = delete;
    ResumeListRouteHost& operator=(const ResumeListRouteHost&) = delete;

    [[nodiscard]] ResumeListScreenModel* screen() const { return m_screen.get(); }

private:
    Parts m_parts;
    // Goes first: the resumes it shows use the parts.
    std::unique_ptr<ResumeListScreenModel> m_screen;
};

} // namespace vantoro
