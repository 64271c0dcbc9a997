#include "ui/resume/list/resume_list_screen_model.h"

#include "application/resume_analysis/resume_analysis_summary_coordinator.h"
#include "application/resume_import/resume_import_coordinator.h"
#include "platform/audio/app_lifecycle.h"
#include "ui/core/ui/record_action_dialog_model.h"
#include "ui/resume/list/blank_resume.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/resume_view_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QPointer>
#include <QTimer>

namespace vantoro {

namespace {

QUrl listDialog(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/"_qs + file);
}

} // namespace

ResumeListScreenModel::ResumeListScreenModel(Services services, std::unique_ptr<ResumeViewModel> resumes,
                                             std::unique_ptr<ResumeAnalysisSummaryCoordinator> summaries,
                                             ResumeDetailPresenter& presenter, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_resumes(std::move(resumes))
    , m_summaries(std::move(summaries))
    , m_presenter(presenter)
{
    connect(&m_services.lifecycle, &AppLifecycle::foregroundChanged, this, [this](bool foreground) {
        if (foreground)
            m_summaries->resume();
        else
            m_summaries->pause();
    });
    connect(m_resumes.get(), &ResumeViewModel::changed, this, &ResumeListScreenModel::syncAnalysisResumeIds);
    connect(m_resumes.get(), &ResumeViewModel::changed, this, &ResumeListScreenModel::changed);
    connect(&m_resumes->createResume(), &CommandBase::changed, this, &ResumeListScreenModel::changed);
    connect(&m_services.imports, &ResumeImportCoordinator::changed, this, &ResumeListScreenModel::importsChanged);
    connect(&m_services.navigator, &PageNavigator::locationChanged, this, [this] {
        if (isTopmost())
            importsChanged();
    });
    syncAnalysisResumeIds();
    m_summaries->load();
    runDetached(this, m_services.imports.activate());
    m_importStrip.show(m_services.imports.sessions());
    QTimer::singleShot(0, this, &ResumeListScreenModel::importsChanged);
}

ResumeListScreenModel::~ResumeListScreenModel()
{
    m_summaries->dispose();
}

bool ResumeListScreenModel::creating() const
{
    return m_resumes->createResume().running();
}

void ResumeListScreenModel::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    emit changed();
}

QString ResumeListScreenModel::updatedLine(const QDateTime& updatedAt)
{
    //% "Updated at %1"
    return qtTrId("resume_list_updated_at").arg(updatedAt.toString(u"yyyy-MM-dd"_qs));
}

QString ResumeListScreenModel::fileTooLargeText()
{
    //% "Only PDF or Docx files are supported, and the file size must be less than 8MB"
    return qtTrId("resume_list_file_too_large");
}

void ResumeListScreenModel::showError()
{
    //% "An error occurred, please try again later."
    m_services.notifications.showErrorToast(qtTrId("resume_list_error"));
}

void ResumeListScreenModel::coveredChanged(int delta)
{
    m_covered += delta;
    if (isTopmost())
        importsChanged();
}

bool ResumeListScreenModel::isTopmost() const
{
    return m_covered == 0 && m_services.navigator.path() == u"/resumes";
}

// Analysis summaries.

void ResumeListScreenModel::syncAnalysisResumeIds()
{
    QSet<QString> ids;
    for (const Thread& record : m_resumes->threads()->threads())
        ids.insert(record.id);
    if (ids == m_lastResumeIds)
        return;
    m_lastResumeIds = ids;
    m_summaries->setResumeIds(ids.values());
    if (!ids.isEmpty())
        m_summaries->refresh(!m_summaries->hasLoaded());
}

// Adding, renaming and deleting.

void ResumeListScreenModel::addResume()
{
    runDetached(this, addFlow());
}

QCoro::Task<void> ResumeListScreenModel::addFlow()
{
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    DialogRoute choices{.dialog = listDialog(m_expanded ? u"AddResumeDialog.qml"_qs : u"AddResumeSheet.qml"_qs)};
    const QVariant choice = co_await m_services.dialogs.showDialog(std::move(choices));
    if (!self)
        co_return;
    coveredChanged(-1);
    if (choice.toString() == u"blank")
        co_await createBlank();
    else if (choice.toString() == u"import")
        co_await importFile();
}

void ResumeListScreenModel::createBlankResume()
{
    runDetached(this, createBlank());
}

QCoro::Task<void> ResumeListScreenModel::createBlank()
{
    auto& create = m_resumes->createResume();
    if (create.running())
        co_return;
    const QPointer<ResumeListScreenModel> self(this);
    //% "Untitled resume"
    ResumeViewModel::TitleAndResume draft{qtTrId("resume_list_untitled"), blankResume()};
    co_await create.execute(std::move(draft));
    if (!self)
        co_return;
    const auto& outcome = create.result();
    if (!outcome || !outcome->ok()) {
        showError();
        co_return;
    }
    const QString id = outcome->value().id;
    m_resumes->resetThreads();
    co_await openRecord(id, false);
}

void ResumeListScreenModel::renameResume(const QString& resumeId, const QString& currentTitle)
{
    const QString id = resumeId;
    runDetached(this,
                showRecordDialog(listDialog(u"RenameResumeDialog.qml"_qs), currentTitle,
                                 [this, id](QString title) { return changeTitle(id, std::move(title)); }));
}

void ResumeListScreenModel::deleteResume(const QString& resumeId)
{
    const QString id = resumeId;
    runDetached(this, showRecordDialog(listDialog(u"DeleteResumeDialog.qml"_qs), QString(), [this, id](QString) {
                    return removeRecord(id);
                }));
}

QCoro::Task<void> ResumeListScreenModel::showRecordDialog(QUrl dialog, QString title,
                                                          std::function<QCoro::Task<bool>(QString)> action)
{
    const QPointer<ResumeListScreenModel> self(this);
    RecordActionDialogModel model(std::move(title), std::move(action));
    coveredChanged(1);
    DialogRoute route{.dialog = std::move(dialog), .viewModel = &model};
    co_await m_services.dialogs.showDialog(std::move(route));
    if (self)
        coveredChanged(-1);
}

QCoro::Task<bool> ResumeListScreenModel::changeTitle(QString resumeId, QString title)
{
    auto& update = m_resumes->updateResumeTitle();
    if (update.running())
        co_return false;
    const QPointer<ResumeListScreenModel> self(this);
    ResumeViewModel::IdAndTitle renamed{std::move(resumeId), std::move(title)};
    co_await update.execute(std::move(renamed));
    if (!self)
        co_return false;
    if (!update.result() || !update.result()->ok()) {
        showError();
        co_return false;
    }
    m_resumes->resetThreads();
    co_return true;
}

QCoro::Task<bool> ResumeListScreenModel::removeRecord(QString resumeId)
{
    auto& remove = m_resumes->deleteResume();
    if (remove.running())
        co_return false;
    const QPointer<ResumeListScreenModel> self(this);
    co_await remove.execute(std::move(resumeId));
    if (!self)
        co_return false;
    if (!remove.result() || !remove.result()->ok()) {
        showError();
        co_return false;
    }
    m_resumes->resetThreads();
    co_return true;
}

// Opening a record.

void ResumeListScreenModel::openResume(const QString& resumeId, bool onAnalysis)
{
    // A second tap while a record is fetched waits for nothing and reports nothing.
    if (m_resumes->getResume().running())
        return;
    runDetached(this, openRecord(resumeId, onAnalysis));
}

QCoro::Task<void> ResumeListScreenModel::openRecord(QString resumeId, bool onAnalysis)
{
    auto& fetch = m_resumes->getResume();
    const QPointer<ResumeListScreenModel> self(this);
    co_await fetch.execute(std::move(resumeId));
    if (!self)
        co_return;
    const auto& outcome = fetch.result();
    if (!outcome || !outcome->ok() || !outcome->value().resume) {
        showError();
        co_return;
    }
    const Thread record = outcome->value();
    co_await showRecord(record, onAnalysis);
}

QCoro::Task<void> ResumeListScreenModel::showRecord(Thread record, bool onAnalysis)
{
    const QPointer<ResumeListScreenModel> self(this);
    coveredChanged(1);
    co_await m_presenter.present(std::move(record), onAnalysis, m_expanded);
    if (!self)
        co_return;
    coveredChanged(-1);
    m_summaries->refresh(false);
}

void ResumeListScreenModel::openKnowledgeBase()
{
    runDetached(this, m_services.navigator.pushLocation(u"/knowledge-base"_qs));
}

} // namespace vantoro
