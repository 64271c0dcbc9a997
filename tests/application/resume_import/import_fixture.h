#pragma once

#include "application/resume_import/resume_import_coordinator.h"
#include "application/resume_import/scripted_import_service.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/services/api/api_error.h"
#include "data/services/preferences_service.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/virtual_clock.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {

inline const QString kAlice = u"account:alice"_qs;
inline const QString kBob = u"account:bob"_qs;
inline constexpr qint64 kHour = 3'600'000;
// The client failure texts the user reads.
inline const QString kUploadFailed = u"简历上传失败，请重试"_qs;
inline const QString kUnsafeState = u"无法安全保存导入状态，请重试"_qs;
inline const QString kCreateRefused = u"简历导入请求失败"_qs;
inline const QString kReferenceExpired = u"上传凭证已过期，请重新选择简历"_qs;

// The preference key of an account's pending record.
[[nodiscard]] QString pendingKey(const QString& scope);

[[nodiscard]] ResumeImportJob jobOf(const QString& requestId, qint64 jobId, ResumeImportJobStatus status,
                                    qint64 version = 1, qint64 pollAfterMs = 5'000);
[[nodiscard]] Error apiFailure(int httpStatus, qint64 businessCode = 0);

// Collects the coordinator's log lines, debug ones too, while it lives.
class CoordinatorLog {
public:
    CoordinatorLog();
    ~CoordinatorLog();
    CoordinatorLog(const CoordinatorLog&) = delete;
    CoordinatorLog& operator=(const CoordinatorLog&) = delete;

    [[nodiscard]] const QStringList& lines() const { return m_lines; }
    [[nodiscard]] bool contains(const QString& line) const { return m_lines.contains(line); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& line);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// One app run's coordinator over a scripted service, real pending store over in-memory
// preferences, and a virtual clock. Alice is signed in unless a test says otherwise.
class ImportFixture : public ::testing::Test {
protected:
    ImportFixture();
    ~ImportFixture() override;

    // A coordinator as the app makes one at start-up; the previous one goes first.
    void restart();
    // The app root's report that someone is signed in; it may wait on the service.
    Pending<bool> signIn();
    Pending<bool> signOut();
    // A switch to the account that `scopes` names, as the app root's next report causes it.
    Pending<bool> switchTo(const QString& scope);

    // A file of `size` bytes in a folder of its own.
    [[nodiscard]] QString writeFile(const QString& name, qint64 size = 2'048);
    // Starts importing a file and waits until it was read: the upload target is asked for,
    // or the import failed.
    QString begin(const QString& name = u"cv.pdf"_qs, qint64 size = 2'048);
    void answerTarget(qint64 expiresInMs = kHour);
    void answerUpload();
    // An import whose create request waits for its answer.
    QString reachCreate(qint64 expiresInMs = kHour);
    // An import whose job the service accepted.
    QString reachJob(const ResumeImportJob& job);

    [[nodiscard]] std::optional<ResumeImportPendingRecord> stored(const QString& scope = kAlice);
    [[nodiscard]] ResumeImportSession session(const QString& requestId) const;
    [[nodiscard]] qint64 nowMs() const { return clock.now().toMSecsSinceEpoch(); }

    VirtualClock clock;
    MemoryPreferenceStore preferences;
    MemoryCredentialStore credentials;
    PreferencesService preferenceService{preferences, credentials};
    PreferencesResumeImportPendingStore store{preferenceService};
    ScriptedAccountScopes scopes;
    ScriptedImportService server;
    QTemporaryDir folder;
    CoordinatorLog log;
    int nextRequest = 0;
    int notifications = 0;
    std::unique_ptr<ResumeImportCoordinator> coordinator;
};

} // namespace vantoro::test
