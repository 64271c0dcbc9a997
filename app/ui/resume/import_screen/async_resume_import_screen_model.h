#pragma once

#include "application/resume_import/resume_import_session.h"
#include "ui/resume/import_screen/resume_import_live_preview.h"
#include "ui/resume/import_screen/resume_import_progress_rules.h"
#include "ui/resume/view/resume_view_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class AppSettingsProvider;
class Clock;
class PageNavigator;
class ResumeImportCoordinator;
class TimerHandle;

// The import screen's state: follows one import of the coordinator by its request id, creeps
// the parsing bar toward each phase's cap, shows the partial resume as it is written, tells
// the coordinator once that the user saw a failure, and hands the finished resume back once.
// The import itself goes on when the screen goes.
class AsyncResumeImportScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The import route makes it")
    Q_PROPERTY(QString requestId READ requestId CONSTANT)
    // The screen's own texts, in Chinese whatever the language.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString uploadLabel READ uploadLabel CONSTANT)
    Q_PROPERTY(QString parseLabel READ parseLabel CONSTANT)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(int statusIcon READ statusIcon NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY changed)
    Q_PROPERTY(bool showsProgressRows READ showsProgressRows NOTIFY changed)
    Q_PROPERTY(int uploadBar READ uploadBar NOTIFY changed)
    Q_PROPERTY(double uploadValue READ uploadValue NOTIFY changed)
    Q_PROPERTY(QString uploadCaption READ uploadCaption NOTIFY changed)
    Q_PROPERTY(int parseBar READ parseBar NOTIFY changed)
    Q_PROPERTY(double parseValue READ parseProgress NOTIFY changed)
    Q_PROPERTY(QString parseCaption READ parseCaption NOTIFY changed)
    Q_PROPERTY(bool hasVisiblePreview READ hasVisiblePreview NOTIFY changed)
    // The read-only resume view of the partial resume; none before the first one arrives.
    Q_PROPERTY(vantoro::ResumeViewController* previewController READ previewController NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds kTickInterval{250};
    // Where the screen goes when nothing lies below it.
    static inline const QString kFallbackLocation = u"/resumes"_qs;
    static inline const QString kTitle = u"导入简历"_qs;
    static inline const QString kUploadLabel = u"上传文件"_qs;
    static inline const QString kParseLabel = u"解析简历"_qs;

    struct Services {
        ResumeImportCoordinator& coordinator;
        Clock& clock;
        PageNavigator& navigator;
        // The app's language picks the partial resume's titles.
        AppSettingsProvider& settings;
    };

    // `location` is where the screen shows; it counts as shown while the navigator is there.
    AsyncResumeImportScreenModel(QString requestId, QString location, Services services, QObject* parent = nullptr);
    ~AsyncResumeImportScreenModel() override;

    // The back controls: leaves without a result.
    Q_INVOKABLE void leave();

    [[nodiscard]] const QString& requestId() const { return m_requestId; }
    [[nodiscard]] static QString title() { return kTitle; }
    [[nodiscard]] static QString uploadLabel() { return kUploadLabel; }
    [[nodiscard]] static QString parseLabel() { return kParseLabel; }
    [[nodiscard]] QString statusTitle() const;
    [[nodiscard]] int statusIcon() const;
    // The spinner beside the title.
    [[nodiscard]] bool working() const;
    [[nodiscard]] QString detailLine() const;
    [[nodiscard]] bool showsProgressRows() const;
    [[nodiscard]] int uploadBar() const { return uploadRow().kind; }
    [[nodiscard]] double uploadValue() const { return uploadRow().value; }
    [[nodiscard]] QString uploadCaption() const { return uploadRow().caption; }
    [[nodiscard]] int parseBar() const { return parseRow().kind; }
    [[nodiscard]] double parseProgress() const { return m_parseProgress; }
    [[nodiscard]] QString parseCaption() const { return parseRow().caption; }
    [[nodiscard]] bool hasVisiblePreview() const { return m_preview.hasVisible(); }
    [[nodiscard]] const std::optional<Resume>& visiblePreview() const { return m_preview.visible(); }
    [[nodiscard]] ResumeViewController* previewController() const { return m_previewController; }
    [[nodiscard]] bool tickerRunning() const { return m_ticker != nullptr; }

signals:
    void changed();

private:
    void resolveRequest();
    void onCoordinatorChanged();
    void showPreview(const Resume& resume);
    void updateTicker();
    void tick();
    // Runs `action` once the current frame is done, unless the screen is gone by then.
    void afterFrame(std::function<void()> action);
    // The page may outlive its place on the stack while it slides away.
    [[nodiscard]] bool shown() const;
    void leaveWith(const QVariant& result);
    [[nodiscard]] resume_import_progress::ProgressRow uploadRow() const;
    [[nodiscard]] resume_import_progress::ProgressRow parseRow() const;
    [[nodiscard]] std::optional<ResumeImportClientPhase> phase() const;

    QString m_requestId;
    QString m_location;
    ResumeImportCoordinator& m_coordinator;
    Clock& m_clock;
    PageNavigator& m_navigator;
    AppSettingsProvider& m_settings;

    std::optional<ResumeImportSession> m_session;
    ResumeImportLivePreview m_preview;
    // A child of this model.
    QPointer<ResumeViewController> m_previewController;
    double m_parseProgress = 0;
    std::unique_ptr<TimerHandle> m_ticker;
    bool m_failureAcknowledged = false;
    bool m_completionHandled = false;
    // Going back twice would close the page below as well.
    bool m_left = false;
};

} // namespace vantoro
