#pragma once

#include "application/jd_analysis/jd_analysis_attempt_follow.h"
#include "application/jd_analysis/jd_analysis_starter.h"
#include "data/repositories/jd_analysis/jd_analysis_attached_image.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "domain/models/jd_analysis/jd_analysis_config.h"
#include "utils/clock.h"
#include "utils/command.h"
#include "utils/generation.h"
#include "utils/lifetime_guard.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantoro {

// The job-description analysis screen's state: the options, page 1 of the user's analyses,
// the one on display with its report, the draft (text, tier, screenshots, each uploaded as
// soon as it is attached), the one message to show, and the following of an unfinished
// analysis until it ends. Failures become `lastError`, never a reply's body.
class JdAnalysisViewModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The job-description routes make one per page")
    Q_PROPERTY(QString draftText READ draftText WRITE setDraftText NOTIFY changed)
    Q_PROPERTY(QString selectedTierId READ selectedTierIdText WRITE setSelectedTierId NOTIFY changed)
    Q_PROPERTY(bool isLoadingConfig READ isLoadingConfig NOTIFY changed)
    Q_PROPERTY(bool isLoadingAttempts READ isLoadingAttempts NOTIFY changed)
    Q_PROPERTY(bool isLoadingAttempt READ isLoadingAttempt NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool hasUploadingImages READ hasUploadingImages NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY changed)
    Q_PROPERTY(bool isFollowing READ isFollowing NOTIFY changed)
    Q_PROPERTY(vantoro::JdAnalysisFollowStop followStop READ followStop NOTIFY changed)

public:
    static constexpr auto kUnsupportedImageMessage = u"Only PNG and JPEG images are supported.";
    static constexpr auto kScreenshotLimitMessage = u"Screenshot limit reached.";
    static constexpr auto kScreenshotTooLargeMessage = u"Screenshot file is too large.";
    static constexpr auto kEmptyDraftMessage = u"Please enter a JD or upload an image.";
    static constexpr auto kUploadsPendingMessage = u"Please wait for image uploads to finish.";

    // Starts nothing: the screen calls `load`.
    JdAnalysisViewModel(JdAnalysisRepository& repository, Clock& clock, std::optional<qint64> initialAttemptId = {},
                        QObject* parent = nullptr);
    ~JdAnalysisViewModel() override;

    [[nodiscard]] std::optional<qint64> initialAttemptId() const { return m_initialAttemptId; }
    [[nodiscard]] const std::optional<JdAnalysisConfig>& config() const { return m_config; }
    [[nodiscard]] QList<JdAnalysisTier> selectableTiers() const;
    [[nodiscard]] const QList<JdAnalysisAttemptSummary>& attempts() const { return m_attempts; }
    [[nodiscard]] const std::optional<JdAnalysisAttemptDetail>& selectedAttempt() const { return m_selectedAttempt; }
    // The attempt the user asked to see, loaded or not; none after `startNewAnalysis`.
    [[nodiscard]] std::optional<qint64> shownAttemptId() const { return m_shownAttemptId; }
    [[nodiscard]] std::optional<qint64> loadingAttemptId() const { return m_loadingAttemptId; }
    [[nodiscard]] const QString& draftText() const { return m_draftText; }
    [[nodiscard]] const std::optional<QString>& selectedTierId() const { return m_selectedTierId; }
    [[nodiscard]] QString selectedTierIdText() const { return m_selectedTierId.value_or(QString()); }
    [[nodiscard]] const QList<JdAnalysisAttachedImage>& images() const { return m_images; }
    [[nodiscard]] double uploadProgress() const { return m_uploadProgress; }
    [[nodiscard]] bool isLoadingConfig() const { return m_isLoadingConfig; }
    [[nodiscard]] bool isLoadingAttempts() const { return m_isLoadingAttempts; }
    [[nodiscard]] bool isLoadingAttempt() const { return m_isLoadingAttempt; }
    [[nodiscard]] bool isSubmitting() const { return m_submitting.running(); }
    [[nodiscard]] bool hasUploadingImages() const;
    [[nodiscard]] const std::optional<QString>& lastError() const { return m_lastError; }
    [[nodiscard]] QString lastErrorText() const { return m_lastError.value_or(QString()); }
    [[nodiscard]] std::optional<qint64> followedAttemptId() const { return m_follow.followedAttemptId(); }
    [[nodiscard]] bool isFollowing() const { return m_follow.followedAttemptId().has_value(); }
    // The attempt whose following stopped before it ended, and why.
    [[nodiscard]] std::optional<qint64> stoppedAttemptId() const { return m_follow.stoppedAttemptId(); }
    [[nodiscard]] JdAnalysisFollowStop followStop() const { return m_follow.stopReason(); }
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

    // Config, then page 1, then the initial attempt.
    QCoro::Task<void> load();
    QCoro::Task<void> refreshAttempts();
    QCoro::Task<void> selectAttempt(qint64 attemptId);
    // Back to the form with the draft as it was; a followed attempt is still followed.
    Q_INVOKABLE void startNewAnalysis();

    void setDraftText(const QString& text);
    void setSelectedTierId(const QString& tierId);
    // Completes when the screenshot was refused or its upload ended.
    QCoro::Task<void> attachImage(QByteArray bytes, QString contentType, QString name);
    Q_INVOKABLE void removeImage(const QString& localId);
    // A picked file was refused unread for its size.
    void reportImageTooLarge();
    // Completes once the new attempt was created and its first load ended; following goes on.
    QCoro::Task<void> createAnalysis();

    // Follows afresh: any follow under way is superseded, and time and failures start again.
    Q_INVOKABLE void pollAttemptUntilTerminal(qint64 attemptId);
    // Follows again the attempt whose following stopped.
    Q_INVOKABLE void resumeStoppedFollow();

    // Ends all work: uploads are cancelled, nothing changes and nobody is told afterwards.
    Q_INVOKABLE void dispose();

signals:
    void changed();

private:
    QCoro::Task<void> loadConfig();
    [[nodiscard]] QStringList uploadedImageKeys() const;
    QCoro::Task<Result<void>> submit();
    void applyPolledDetail(const JdAnalysisAttemptDetail& detail);
    void replaceImage(const QString& localId, const JdAnalysisAttachedImage& finished);
    void setError(const Failure& failure);
    void setMessage(const char16_t* message);
    void notify();

    JdAnalysisRepository& m_repository;
    JdAnalysisStarter m_starter;
    std::optional<qint64> m_initialAttemptId;

    std::optional<JdAnalysisConfig> m_config;
    QList<JdAnalysisAttemptSummary> m_attempts;
    std::optional<JdAnalysisAttemptDetail> m_selectedAttempt;
    std::optional<qint64> m_shownAttemptId;
    std::optional<qint64> m_loadingAttemptId;
    QString m_draftText;
    std::optional<QString> m_selectedTierId;
    QList<JdAnalysisAttachedImage> m_images;
    double m_uploadProgress = 0;
    bool m_isLoadingConfig = false;
    bool m_isLoadingAttempts = false;
    bool m_isLoadingAttempt = false;
    std::optional<QString> m_lastError;

    Generation m_listGeneration;
    Generation m_selectionGeneration;
    JdAnalysisAttemptFollow m_follow;
    Command0<void> m_submitting;

    quint64 m_attachCount = 0;
    bool m_disposed = false;
    // Last, so it goes first: frames that resume after the model went touch nothing.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
