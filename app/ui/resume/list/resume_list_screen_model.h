#pragma once

#include "ui/resume/list/resume_import_strip.h"
#include "utils/clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <QVariant>

#include <memory>

Q_MOC_INCLUDE("ui/resume/resume_view_model.h")
Q_MOC_INCLUDE("application/resume_analysis/resume_analysis_summary_coordinator.h")
Q_MOC_INCLUDE("ui/knowledge_base/panel/knowledge_base_panel_model.h")

namespace vantoro {

class AppLifecycle;
class DialogPresenter;
class FileChooser;
class KnowledgeBasePanelModel;
class NotificationManager;
class PageNavigator;
class ResumeAnalysisSummaryCoordinator;
class ResumeDetailPresenter;
class ResumeImportCoordinator;
class ResumeViewModel;
struct Thread;

// The materials screen: the resumes with their analysis status, adding, renaming and deleting
// them, imports under way, and the way to the knowledge base.
class ResumeListScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resumes route makes it")
    Q_PROPERTY(vantoro::ResumeViewModel* resumes READ resumes CONSTANT)
    Q_PROPERTY(vantoro::ResumeAnalysisSummaryCoordinator* analysisSummaries READ analysisSummaries CONSTANT)
    Q_PROPERTY(vantoro::ResumeImportStripModel* importStrip READ importStrip CONSTANT)
    Q_PROPERTY(QUrl statusActionView READ statusActionView CONSTANT)
    Q_PROPERTY(QUrl knowledgeBasePanelView READ knowledgeBasePanelView CONSTANT)
    Q_PROPERTY(vantoro::KnowledgeBasePanelModel* knowledgeBase READ knowledgeBase CONSTANT)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed)

public:
    struct Services {
        PageNavigator& navigator;
        DialogPresenter& dialogs;
        NotificationManager& notifications;
        AppLifecycle& lifecycle;
        FileChooser& files;
        ResumeImportCoordinator& imports;
        Clock& clock;
        // Each resume row's analysis status and the knowledge base's panel.
        QUrl statusActionView;
        QUrl knowledgeBasePanelView;
        // What the panel shows; it outlives the screen.
        KnowledgeBasePanelModel* knowledgeBase = nullptr;
    };

    static constexpr qreal kWideRowFrom = 520;
    static constexpr std::chrono::milliseconds kFirstAcknowledgementRetry{2'000};

    // Takes the view model and the summaries; `presenter` shows a record and must outlive it.
    ResumeListScreenModel(Services services, std::unique_ptr<ResumeViewModel> resumes,
                          std::unique_ptr<ResumeAnalysisSummaryCoordinator> summaries, ResumeDetailPresenter& presenter,
                          QObject* parent = nullptr);
    ~ResumeListScreenModel() override;
    ResumeListScreenModel(const ResumeListScreenModel&) = delete;
    ResumeListScreenModel& operator=(const ResumeListScreenModel&) = delete;

    [[nodiscard]] ResumeViewModel* resumes() { return m_resumes.get(); }
    [[nodiscard]] ResumeAnalysisSummaryCoordinator* analysisSummaries() { return m_summaries.get(); }
    [[nodiscard]] ResumeImportStripModel* importStrip() { return &m_importStrip; }
    [[nodiscard]] const QUrl& statusActionView() const { return m_services.statusActionView; }
    [[nodiscard]] const QUrl& knowledgeBasePanelView() const { return m_services.knowledgeBasePanelView; }
    [[nodiscard]] KnowledgeBasePanelModel* knowledgeBase() const { return m_services.knowledgeBase; }
    [[nodiscard]] bool creating() const;
    [[nodiscard]] bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    // A row of `width` shows the record in one line with its status at the end.
    Q_INVOKABLE static bool isWideRow(qreal width) { return width >= kWideRowFrom; }

    // "Updated at" and the record's local date.
    Q_INVOKABLE static QString updatedLine(const QDateTime& updatedAt);

    Q_INVOKABLE void addResume();
    Q_INVOKABLE void createBlankResume();
    Q_INVOKABLE void importResumeFile();
    Q_INVOKABLE void openResume(const QString& resumeId, bool onAnalysis = false);
    Q_INVOKABLE void renameResume(const QString& resumeId, const QString& currentTitle);
    Q_INVOKABLE void deleteResume(const QString& resumeId);
    Q_INVOKABLE void openImport(const QString& requestId);
    Q_INVOKABLE void openImportRow(const QString& requestId);
    Q_INVOKABLE void dismissImport(const QString& requestId);
    Q_INVOKABLE void openKnowledgeBase();

    // The text the file picker's size check shows; for the screen's tests and texts alike.
    [[nodiscard]] static QString fileTooLargeText();

signals:
    void changed();

private:
    QCoro::Task<void> addFlow();
    QCoro::Task<void> createBlank();
    QCoro::Task<void> importFile();
    QCoro::Task<void> openRecord(QString resumeId, bool onAnalysis);
    QCoro::Task<void> showRecord(Thread record, bool onAnalysis);
    QCoro::Task<void> followImport(QString requestId);
    // What the import screen closed with: an imported resume is shown, then counted as seen.
    QCoro::Task<void> presentImported(QVariant result);
    QCoro::Task<bool> changeTitle(QString resumeId, QString title);
    QCoro::Task<bool> removeRecord(QString resumeId);
    QCoro::Task<void> showRecordDialog(QUrl dialog, QString title, std::function<QCoro::Task<bool>(QString)> action);

    void syncAnalysisResumeIds();
    void importsChanged();
    void scheduleImportCheck();
    void acknowledgeVisibleImports();
    QCoro::Task<void> acknowledge(QString requestId);
    void retryAcknowledgementsLater();
    [[nodiscard]] bool isTopmost() const;
    void coveredChanged(int delta);
    void showError();

    Services m_services;
    std::unique_ptr<ResumeViewModel> m_resumes;
    std::unique_ptr<ResumeAnalysisSummaryCoordinator> m_summaries;
    ResumeDetailPresenter& m_presenter;
    ResumeImportStripModel m_importStrip;
    bool m_expanded = false;
    // What covers the list: the pages and dialogs it opened itself.
    int m_covered = 0;

    QSet<QString> m_lastResumeIds;
    QSet<QString> m_acknowledgedImports;
    QSet<QString> m_reloadedImports;
    QSet<QString> m_acknowledgingImports;
    bool m_importCheckScheduled = false;
    std::unique_ptr<TimerHandle> m_acknowledgementRetry;
    std::chrono::milliseconds m_acknowledgementDelay = kFirstAcknowledgementRetry;
};

} // namespace vantoro
