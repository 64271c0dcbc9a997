#pragma once

#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread.h"
#include "resume_workspace_tab.h"
#include "ui/resume/resume_analysis_views.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>

Q_MOC_INCLUDE("ui/resume/view/resume_view_controller.h")
Q_MOC_INCLUDE("ui/resume_analysis/resume_analysis_view_model.h")

namespace vantoro {

class AppLifecycle;
class CopilotEntryActions;
class DialogPresenter;
class PageNavigator;
class ResumeAvatarLoader;
class ResumeAnalysisViewModel;
class ResumeSectionEditors;
class ResumeViewController;
class ResumeViewModel;

// What the full-page resume screen and the wide resume panel both do with one record: edit its
// document in place with every change saved in the background, follow its analysis while the
// app is in the foreground, open the analysis history, and take the resume into an interview
// once its latest edits are stored.
class ResumeWorkspace final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume screens make one per record")
    Q_PROPERTY(vantoro::ResumeViewController* controller READ controller CONSTANT)
    Q_PROPERTY(vantoro::ResumeAnalysisViewModel* analysis READ analysis CONSTANT)
    // Made with `viewModel` and `compact`; emits `startInterviewRequested()`.
    Q_PROPERTY(QUrl analysisView READ analysisView CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString updatedAtText READ updatedAtText NOTIFY changed)
    // The service refused the last change; it waits for a retry.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY changed)
    Q_PROPERTY(vantoro::ResumeWorkspaceTab::Value selectedTab READ selectedTab NOTIFY changed)
    Q_PROPERTY(QString analysisTabText READ analysisTabText NOTIFY changed)
    Q_PROPERTY(bool handingOff READ handingOff NOTIFY changed)

public:
    // All of them outlive the workspace.
    struct Dependencies {
        ResumeViewModel& resumes;
        DialogPresenter& dialogs;
        PageNavigator& navigator;
        CopilotEntryActions& copilot;
        AppLifecycle& lifecycle;
        ResumeAnalysisViews analysisViews;
        // None leaves the document read-only.
        ResumeSectionEditors* editors = nullptr;
        // The app's avatar pictures; none gives the workspace a loader of its own.
        ResumeAvatarLoader* avatars = nullptr;
    };

    // Takes `analysis` over, starts its load, and disposes it when the workspace goes.
    ResumeWorkspace(Dependencies dependencies, Thread thread, Resume resume,
                    std::unique_ptr<ResumeAnalysisViewModel> analysis, ResumeWorkspaceTab::Value initialTab,
                    QObject* parent = nullptr);
    ~ResumeWorkspace() override;
    ResumeWorkspace(const ResumeWorkspace&) = delete;
    ResumeWorkspace& operator=(const ResumeWorkspace&) = delete;
    ResumeWorkspace(ResumeWorkspace&&) = delete;
    ResumeWorkspace& operator=(ResumeWorkspace&&) = delete;

    [[nodiscard]] const Thread& thread() const { return m_thread; }
    [[nodiscard]] const Dependencies& dependencies() const { return m_dependencies; }
    [[nodiscard]] ResumeViewController* controller() const { return m_controller; }
    [[nodiscard]] ResumeAnalysisViewModel* analysis() const { return m_analysis.get(); }
    [[nodiscard]] const QUrl& analysisView() const { return m_dependencies.analysisViews.workspaceView; }
    [[nodiscard]] const QString& title() const { return m_thread.title; }
    // "Updated at" and the day of the last change, saved ones from here included.
    [[nodiscard]] QString updatedAtText() const;
    [[nodiscard]] bool saveFailed() const;
    [[nodiscard]] ResumeWorkspaceTab::Value selectedTab() const { return m_selectedTab; }
    // The analysis tab's text, with the analysis status once the attempts have loaded.
    [[nodiscard]] QString analysisTabText() const;
    [[nodiscard]] bool handingOff() const { return m_handingOff; }
    // The attempt whose report or progress the analysis tab shows; none while it offers a new one.
    [[nodiscard]] std::optional<qint64> shownAttemptId() const;

    Q_INVOKABLE void selectTab(vantoro::ResumeWorkspaceTab::Value tab);
    // Ignored while a hand-off runs.
    Q_INVOKABLE void startInterview();
    // Whether or not an attempt is chosen there, the analysis tab is shown afterwards.
    Q_INVOKABLE void openHistory();
    // Sends the newest edit the service refused again.
    Q_INVOKABLE void retrySave();

signals:
    void changed();

private:
    QCoro::Task<void> handOff();
    QCoro::Task<void> showHistory();
    void saveEdit(const Resume& resume);
    void followSaveState();
    void followForeground(bool foreground);

    Dependencies m_dependencies;
    Thread m_thread;
    std::unique_ptr<ResumeAnalysisViewModel> m_analysis;
    ResumeViewController* m_controller = nullptr;
    ResumeWorkspaceTab::Value m_selectedTab;
    bool m_handingOff = false;
    bool m_historyOpen = false;
    // What of the save state shows, so a change elsewhere in the list does not redraw.
    struct SaveLook {
        bool failed = false;
        QString updatedAt;
        friend bool operator==(const SaveLook&, const SaveLook&) = default;
    };
    SaveLook m_saveLook;
};

} // namespace vantoro
