#pragma once

#include "application/follow/attempt_follower.h"
#include "application/resume_analysis/resume_analysis_resume_status.h"
#include "application/resume_analysis/resume_analysis_summary.h"
#include "utils/clock.h"
#include "utils/exception.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>

namespace vantoro {

class ResumeAnalysisRepository;

// The resume list's view of every resume's analyses: fetches all of the user's attempts,
// summarises them per resume, and refreshes itself while any attempt is still queued or running.
class ResumeAnalysisSummaryCoordinator final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume list owns its coordinator")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY changed)
    Q_PROPERTY(bool hasActiveAttempts READ hasActiveAttempts NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kRefreshInterval{2'000};
    static constexpr std::chrono::milliseconds kMaxRefreshInterval{30'000};
    // An analysis the service reports as active for this long without any change is taken to be
    // stuck; refreshing on for it would only load the service.
    static constexpr std::chrono::milliseconds kUnchangedActiveLimit{26 * 60 * 1'000};

    ResumeAnalysisSummaryCoordinator(ResumeAnalysisRepository& repository, Clock& clock, QObject* parent = nullptr);
    ~ResumeAnalysisSummaryCoordinator() override;

    // Ids that do not read as resume ids are left out; the ids never limit what is fetched.
    Q_INVOKABLE void setResumeIds(const QStringList& resumeIds);
    // Shows loading only while nothing has loaded yet.
    Q_INVOKABLE void load();
    // Does nothing while a refresh runs.
    Q_INVOKABLE void refresh(bool showLoading = false);
    // Back in the foreground: refreshes when the last data shows an active attempt.
    Q_INVOKABLE void resume();
    Q_INVOKABLE void pause();
    // Afterwards nothing changes and nobody is told; summaries still answer from the last data.
    Q_INVOKABLE void dispose();

    Q_INVOKABLE [[nodiscard]] vantoro::ResumeAnalysisResumeSummary summaryFor(const QString& resumeId) const;

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] bool isRefreshing() const { return m_isRefreshing; }
    // Every resume counts, not only those of the list.
    [[nodiscard]] bool hasActiveAttempts() const { return !m_activeAttemptIds.isEmpty(); }
    [[nodiscard]] const QSet<qint64>& resumeIds() const { return m_resumeIds; }
    // The failure of the last refresh; empty after a successful one.
    [[nodiscard]] const Failure& lastError() const { return m_lastError; }

signals:
    void changed();

private:
    // A caller's refresh; unlike the follower's own, it measures the active attempts' time
    // afresh.
    void startRefresh(bool showLoading);
    QCoro::Task<AttemptLookOutcome> runRefresh(AttemptFollowTicket ticket);

    ResumeAnalysisRepository& m_repository;

    QHash<qint64, ResumeAnalysisResumeSummary> m_summaries;
    QSet<qint64> m_activeAttemptIds;
    QSet<qint64> m_resumeIds;
    bool m_isLoading = false;
    bool m_hasLoaded = false;
    bool m_isRefreshing = false;
    bool m_isDisposed = false;
    Failure m_lastError;
    // Refreshes while any attempt is active; its time limit measures how long the same
    // attempts have stayed active.
    AttemptFollower m_follower;
};

} // namespace vantoro
