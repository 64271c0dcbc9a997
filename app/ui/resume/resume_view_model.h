#pragma once

#include "application/resume_analysis/resume_save_state.h"
#include "domain/models/interview/list_threads.h"
#include "domain/models/interview/resume.h"
#include "domain/models/interview/thread.h"
#include "ui/resume/resume_thread_list_model.h"
#include "utils/clock.h"
#include "utils/command.h"
#include "utils/completer.h"
#include "utils/generation.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace vantoro {

class ResumeRepository;

// A save command that refuses nothing: every execution queues the newest document of its
// resume and completes with the outcome of the save that carries it. It keeps no result.
class CoalescingResumeUpdateCommand final : public CommandBase {
public:
    using Action = std::function<QCoro::Task<Result<void>>(QString, Resume)>;

    CoalescingResumeUpdateCommand(Action action, QObject* parent);

    [[nodiscard]] ResultKind resultKind() const override { return ResultKind::None; }
    void clearResult() override { }
    QCoro::Task<Result<void>> execute(QString resumeId, Resume resume);

protected:
    QCoro::Task<void> executeVariant(QVariant argument) override;

private:
    Action m_action;
};

// The resume workspace: the paged records for the list, the resume operations as commands,
// and the saving of edited resumes: at most one save per resume at a time, always with the
// newest document, and a failed save remembered until it is retried.
class ResumeViewModel final : public QObject, public ResumeSaveState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resumes route makes it")
    Q_PROPERTY(vantoro::ResumeThreadListModel* threads READ threads CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY changed)
    Q_PROPERTY(bool isFirstPageLoaded READ isFirstPageLoaded NOTIFY changed)
    Q_PROPERTY(bool hasFirstPageError READ hasFirstPageError NOTIFY changed)
    Q_PROPERTY(bool hasMorePages READ hasMorePages NOTIFY changed)
    Q_PROPERTY(bool hasLaterPageError READ hasLaterPageError NOTIFY changed)
    Q_PROPERTY(vantoro::CommandBase* load READ loadCommand CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* deleteResume READ deleteResumeCommand CONSTANT)
    Q_PROPERTY(vantoro::CommandBase* updateResume READ updateResumeCommand CONSTANT)

public:
    using TitleAndResume = std::pair<QString, Resume>;
    using IdAndTitle = std::pair<QString, QString>;

    // Starts loading the first page.
    // `clock` dates the saves made here.
    ResumeViewModel(ResumeRepository& repository, Clock& clock, QObject* parent = nullptr);

    [[nodiscard]] ResumeThreadListModel* threads() { return &m_threads; }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] int totalPages() const { return m_totalPages; }
    [[nodiscard]] bool isFirstPageLoaded() const { return m_isFirstPageLoaded; }
    [[nodiscard]] bool hasFirstPageError() const { return m_hasFirstPageError; }
    [[nodiscard]] bool hasMorePages() const { return m_currentPage < m_totalPages; }
    // The last request for more failed; the list offers to ask again instead of asking by itself.
    [[nodiscard]] bool hasLaterPageError() const { return m_hasLaterPageError; }

    [[nodiscard]] Command0<void>& load() { return m_load; }
    [[nodiscard]] Command1<ListThreads, int>& listResumes() { return m_listResumes; }
    [[nodiscard]] Command1<void, QString>& deleteResume() { return m_deleteResume; }
    [[nodiscard]] Command1<Thread, TitleAndResume>& createResume() { return m_createResume; }
    [[nodiscard]] Command1<Thread, QString>& getResume() { return m_getResume; }
    [[nodiscard]] Command1<void, IdAndTitle>& updateResumeTitle() { return m_updateResumeTitle; }
    [[nodiscard]] CoalescingResumeUpdateCommand& updateResume() { return m_updateResume; }

    // The next page, unless a load runs or the last page is in.
    Q_INVOKABLE void loadMoreThreads();
    // Page 1 again; answers of loads begun before are dropped.
    Q_INVOKABLE void resetThreads();

    Q_INVOKABLE vantoro::ResumeSaveStatus saveStatusFor(const QString& resumeId) const override;
    [[nodiscard]] Failure saveErrorFor(const QString& resumeId) const override;
    Q_INVOKABLE bool hasPendingResumeSave(const QString& resumeId) const override;
    Q_INVOKABLE bool canAnalyzeResume(const QString& resumeId) const override;
    [[nodiscard]] QCoro::Task<Result<void>> flushResumeSave(QString resumeId) override;
    [[nodiscard]] QCoro::Task<Result<void>> retryResumeSave(QString resumeId) override;
    QMetaObject::Connection onSaveStateChanged(QObject* context, std::function<void()> onChange) override;
    // When the last save of the resume from here went through; none before one did.
    [[nodiscard]] std::optional<QDateTime> savedAtFor(const QString& resumeId) const;

signals:
    void changed();

private:
    struct SaveEntry {
        ResumeSaveStatus status = ResumeSaveStatus::idle;
        std::optional<Resume> pendingResume;
        Failure saveError;
        std::optional<Completer<Result<void>>> inFlight;
        std::optional<QDateTime> savedAt;
    };

    [[nodiscard]] CommandBase* loadCommand() { return &m_load; }
    [[nodiscard]] CommandBase* deleteResumeCommand() { return &m_deleteResume; }
    [[nodiscard]] CommandBase* updateResumeCommand() { return &m_updateResume; }

    QCoro::Task<Result<void>> loadPage(int page);
    void startLoad(int page);
    QCoro::Task<Result<Thread>> create(QString title, Resume resume);
    QCoro::Task<Result<void>> queueSave(QString resumeId, Resume resume);
    [[nodiscard]] Completer<Result<void>> startSaveRun(const QString& resumeId);
    QCoro::Task<void> runSave(QString resumeId, Completer<Result<void>> done);

    ResumeRepository& m_repository;
    Clock& m_clock;
    ResumeThreadListModel m_threads;
    int m_currentPage = 1;
    int m_totalPages = 1;
    bool m_isFirstPageLoaded = false;
    bool m_hasFirstPageError = false;
    bool m_hasLaterPageError = false;
    bool m_loading = false;
    Generation m_loads;
    QHash<QString, SaveEntry> m_saveEntries;

    Command0<void> m_load;
    Command1<ListThreads, int> m_listResumes;
    Command1<void, QString> m_deleteResume;
    Command1<Thread, TitleAndResume> m_createResume;
    Command1<Thread, QString> m_getResume;
    Command1<void, IdAndTitle> m_updateResumeTitle;
    CoalescingResumeUpdateCommand m_updateResume;
};

} // namespace vantoro
