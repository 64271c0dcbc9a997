#pragma once

#include "application/resume_import/resume_import_creation.h"
#include "application/resume_import/resume_import_job_follower.h"
#include "application/resume_import/resume_import_request.h"
#include "application/resume_import/resume_import_session.h"
#include "data/repositories/resume_import/resume_import_repository.h"
#include "domain/models/interview/thread.h"
#include "utils/clock.h"
#include "utils/shared_run.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vantoro {

class ResumeImportAccountScopeProvider;
class ResumeImportPendingStore;

// The app's one owner of resume imports: keeps every import as a `ResumeImportSession` for
// the screens, creates each import's job through `ResumeImportCreation`, and follows each
// known job with a `ResumeImportJobFollower` of its own. Imports belong to the signed-in
// account; a switch or sign-out drops everything of the previous one, and a restart finds
// the job again.
class ResumeImportCoordinator final : public QObject {
    Q_OBJECT

public:
    using ResumeReader = ResumeImportJobFollower::ResumeReader;
    using RequestIdFactory = std::function<QString()>;

    static constexpr std::chrono::milliseconds kRequestLimit = kResumeImportRequestLimit;
    static constexpr std::chrono::milliseconds kUploadLimit = ResumeImportCreation::kUploadLimit;
    static constexpr std::chrono::milliseconds kPreviewNotifyDelay = ResumeImportJobFollower::kPreviewNotifyDelay;
    static constexpr int kUnresolvedJobAttempts = ResumeImportJobFollower::kUnresolvedJobAttempts;
    static constexpr int kRecoverableLimit = 20;

    ResumeImportCoordinator(ResumeImportAccountScopeProvider& scopes, ResumeImportPendingStore& store,
                            ResumeReader readResume, std::unique_ptr<ResumeImportRepository> repository, Clock& clock,
                            RequestIdFactory newRequestId = {}, QObject* parent = nullptr);
    ~ResumeImportCoordinator() override;

    // Resolves the signed-in account, switches to it when it changed, and recovers its
    // imports once (again when forced).
    QCoro::Task<void> activate(bool forceRecovery = false);
    // Concurrent calls share one run.
    QCoro::Task<void> recover();
    QCoro::Task<void> onAuthenticationChanged(bool isAuthenticated);
    QCoro::Task<void> onForeground();

    // Starts importing the local file unless an import is running, whose request id comes
    // back instead.
    QString beginImport(const QString& path);
    // Newest job first.
    [[nodiscard]] QList<ResumeImportSession> sessions() const;
    [[nodiscard]] std::optional<ResumeImportSession> activeSession() const;
    [[nodiscard]] std::optional<ResumeImportSession> sessionForRequest(const QString& requestId) const;
    [[nodiscard]] bool hasActiveSession() const { return activeSession().has_value(); }

    // Tells the service the user has seen a finished import.
    QCoro::Task<void> acknowledge(QString requestId);
    void acknowledgeLater(const QString& requestId);
    // Forgets a finished import the user has seen.
    void dismiss(const QString& requestId);
    // Ends all work; afterwards nothing happens and nobody is told.
    void dispose();

signals:
    void changed();

private:
    [[nodiscard]] bool isCurrent(const QString& scope, quint64 generation) const;
    [[nodiscard]] bool isGenerationCurrent(quint64 generation) const;

    void switchToAccount(const QString& scope);
    QCoro::Task<void> runRecovery(QString scope, quint64 generation);
    QCoro::Task<void> uploadAndCreate(QString requestId, QString path);
    void setClientProgress(const QString& requestId, ResumeImportClientPhase phase, double progress);
    void failLocally(const QString& requestId, const QString& message);
    void markRetrying(const QString& requestId, bool retrying);
    // A state of a job, in version order: the session follows it, and so does its follower.
    void mergeJob(const ResumeImportJob& job, quint64 generation);
    ResumeImportJobFollower& followerFor(const QString& requestId);
    void cancelAsyncWork();

    [[nodiscard]] qsizetype indexOf(const QString& requestId) const;
    void putSession(ResumeImportSession session);
    void safeNotify();

    ResumeImportAccountScopeProvider& m_scopes;
    ResumeReader m_readResume;
    // Owned: nothing else imports resumes.
    std::unique_ptr<ResumeImportRepository> m_repository;
    Clock& m_clock;
    RequestIdFactory m_newRequestId;
    ResumeImportCreation m_creation;

    // In insertion order.
    QList<ResumeImportSession> m_sessions;
    // By request id; only imports whose job is known, of the current account.
    std::map<QString, std::unique_ptr<ResumeImportJobFollower>> m_followers;
    QSet<qint64> m_acknowledging;

    std::optional<QString> m_accountScope;
    quint64 m_generation = 0;
    SharedRun m_recoveries;
    bool m_recoveryDone = false;
    bool m_authenticated = true;
    bool m_disposed = false;
};

} // namespace vantoro
