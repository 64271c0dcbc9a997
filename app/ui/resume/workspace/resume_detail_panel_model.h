#pragma once

#include "resume_workspace.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <functional>
#include <memory>

namespace vantoro {

// The wide windows' panel of one resume record: its workspace, a switch to the other records
// of the list and a menu of the record's analysis attempts. The host that shows the panel
// closes and switches it, each only once the record's latest edits are stored.
class ResumeDetailPanelModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume list's detail host makes it")
    Q_PROPERTY(vantoro::ResumeWorkspace* workspace READ workspace CONSTANT)
    // More than one record: the title is a drop-down of `records` ({title, current}).
    Q_PROPERTY(bool canSwitch READ canSwitch CONSTANT)
    Q_PROPERTY(QVariantList records READ records CONSTANT)
    Q_PROPERTY(int currentRecordIndex READ currentRecordIndex CONSTANT)
    // The host is switching: the switch is disabled and shows progress.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasAttempts READ hasAttempts NOTIFY attemptsChanged)
    Q_PROPERTY(QString historyAccessibleName READ historyAccessibleName NOTIFY attemptsChanged)
    // Newest first: {attemptId, title, detail, iconName, color, current}.
    Q_PROPERTY(QVariantList historyEntries READ historyEntries NOTIFY attemptsChanged)

public:
    using CloseAction = std::function<void()>;
    using SwitchAction = std::function<void(Thread, ResumeWorkspaceTab::Value)>;

    static constexpr qreal widthShare = 0.62;
    static constexpr qreal minimumWidth = 720;
    static constexpr qreal maximumWidth = 900;

    // `thread` holds the document the workspace edits. `records` are the ones the switch
    // offers. Both actions belong to the host.
    ResumeDetailPanelModel(ResumeWorkspace::Dependencies dependencies, Thread thread,
                           std::unique_ptr<ResumeAnalysisViewModel> analysis, CloseAction close,
                           ResumeWorkspaceTab::Value initialTab, QList<Thread> records, SwitchAction switchTo,
                           QObject* parent = nullptr);

    // The panel's width in a window of `windowWidth`.
    [[nodiscard]] static qreal panelWidthFor(qreal windowWidth);
    Q_INVOKABLE qreal panelWidth(qreal windowWidth) const { return panelWidthFor(windowWidth); }

    [[nodiscard]] ResumeWorkspace* workspace() const { return m_workspace; }
    [[nodiscard]] bool canSwitch() const { return m_records.size() > 1; }
    [[nodiscard]] QVariantList records() const;
    [[nodiscard]] int currentRecordIndex() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    void setBusy(bool busy);
    [[nodiscard]] bool hasAttempts() const;
    [[nodiscard]] QString historyAccessibleName() const;
    [[nodiscard]] QVariantList historyEntries() const;

    Q_INVOKABLE void close();
    // Asks the host for the record of the switch's row `index`, on the tab shown now.
    Q_INVOKABLE void switchToRecord(int index);
    Q_INVOKABLE void historyMenuOpened();
    // Shows that attempt on the analysis tab.
    Q_INVOKABLE void showAttempt(qint64 attemptId);

signals:
    void busyChanged();
    void attemptsChanged();

private:
    ResumeWorkspace* m_workspace;
    CloseAction m_close;
    QList<Thread> m_records;
    SwitchAction m_switchTo;
    bool m_busy = false;
};

} // namespace vantoro
