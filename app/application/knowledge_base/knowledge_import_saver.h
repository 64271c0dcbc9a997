#pragma once

#include "application/follow/attempt_follower.h"
#include "domain/models/knowledge/knowledge_import.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/lifetime_guard.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace vantoro {

class KnowledgeRepository;

// Stores reviewed candidates through save attempts so that saving them again (after a
// failure, a time-out or a lost reply) never stores them twice: each distinct snapshot of
// candidates gets one request id and keeps the attempt made for it.
class KnowledgeImportSaver {
public:
    using RequestIdSource = std::function<QString()>;
    // The failure to show, or none; told without waiting for the save to end.
    using ShowError = std::function<void(std::optional<QString>)>;

    static constexpr std::chrono::milliseconds kTimeout{600'000};

    // `repository` and `clock` must outlive the saver; its looks run detached on `context`.
    KnowledgeImportSaver(KnowledgeRepository& repository, Clock& clock, QObject* context,
                         RequestIdSource newRequestId, ShowError showError);
    ~KnowledgeImportSaver();
    KnowledgeImportSaver(const KnowledgeImportSaver&) = delete;
    KnowledgeImportSaver& operator=(const KnowledgeImportSaver&) = delete;

    // The number of items stored. One save at a time.
    QCoro::Task<Result<qint64>> save(QList<KnowledgeImportCandidate> candidates, QString scopeKey);
    // The save under way ends at once, and any later one before it starts.
    void cancel();

private:
    struct Operation {
        QString snapshotKey;
        QString requestId;
        QList<KnowledgeImportCandidate> candidates;
        std::optional<qint64> attemptId;
        std::optional<KnowledgeImportSaveAttempt> lastAttempt;
    };

    QCoro::Task<AttemptLookOutcome> look(AttemptFollowTicket ticket);
    // What the attempt's last known state ends the save with, if it has ended.
    [[nodiscard]] std::optional<Result<qint64>> outcome();
    void finish(Result<qint64> outcome);
    Result<qint64> timedOut();
    Result<qint64> failed(Failure failure);

    KnowledgeRepository& m_repository;
    Clock& m_clock;
    RequestIdSource m_newRequestId;
    ShowError m_showError;
    AttemptFollower m_follower;
    std::optional<Operation> m_operation;
    // Where the save under way waits for its attempt to end.
    std::optional<Completer<Result<qint64>>> m_done;
    bool m_cancelled = false;
    // Last, so it goes first: a save that resumes after the saver went touches nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
