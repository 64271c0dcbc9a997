#pragma once

#include "domain/models/interview/thread.h"
#include "ui/resume/workspace/resume_detail_panel_model.h"
#include "ui/resume/workspace/resume_workspace_tab.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace vantoro {

class DialogPresenter;
class NotificationManager;
class ResumeViewModel;

// What wide windows show over the resume list: one record's panel that can switch to another
// record, and that closes or switches only once the record's latest edits are stored.
class ResumeDetailHostModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume list opens it")
    Q_PROPERTY(vantoro::ResumeDetailPanelModel* panel READ panel NOTIFY panelChanged)
    // Closing or switching: the panel takes no input.
    Q_PROPERTY(bool blocked READ blocked NOTIFY blockedChanged)
    // A page opened from the panel is shown: the panel steps aside until it is closed.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    using PanelFactory = std::function<std::unique_ptr<ResumeDetailPanelModel>(
        Thread record, ResumeWorkspaceTab::Value tab, ResumeDetailPanelModel::CloseAction,
        ResumeDetailPanelModel::SwitchAction)>;

    ResumeDetailHostModel(ResumeViewModel& resumes, DialogPresenter& dialogs, NotificationManager& notifications,
                          PanelFactory makePanel, Thread record, ResumeWorkspaceTab::Value tab,
                          QObject* parent = nullptr);

    [[nodiscard]] ResumeDetailPanelModel* panel() const { return m_panel.get(); }
    [[nodiscard]] const Thread& current() const { return m_current; }
    [[nodiscard]] bool blocked() const { return m_switching || m_closing; }
    [[nodiscard]] bool covered() const { return m_covered; }
    void setCovered(bool covered);

    // The panel's close, the back keys and the escape key all end here.
    Q_INVOKABLE void close();
    void switchTo(const Thread& record, ResumeWorkspaceTab::Value tab);

signals:
    void panelChanged();
    void blockedChanged();
    void coveredChanged();
    // The gate let the record go: the dialog closes now.
    void closeRequested();

private:
    // True once the shown record's edits are stored; the user may give up instead.
    QCoro::Task<bool> currentSaved();
    QCoro::Task<void> runClose();
    QCoro::Task<void> runSwitch(QString resumeId, ResumeWorkspaceTab::Value tab);
    void showPanel(Thread record, ResumeWorkspaceTab::Value tab);
    void setSwitching(bool switching);

    ResumeViewModel& m_resumes;
    DialogPresenter& m_dialogs;
    NotificationManager& m_notifications;
    PanelFactory m_makePanel;
    Thread m_current;
    std::unique_ptr<ResumeDetailPanelModel, void (*)(ResumeDetailPanelModel*)> m_panel;
    bool m_switching = false;
    bool m_closing = false;
    bool m_covered = false;
};

} // namespace vantoro
