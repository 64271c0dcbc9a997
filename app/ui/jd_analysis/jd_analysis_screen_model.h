#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "jd_analysis_compact_mode.h"
#include "jd_analysis_view_model.h"
#include "platform_jd_image_picker.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class Clock;
class FileChooser;
class JdAnalysisRepository;

// The job-description screen around its view model: loads it when shown and disposes it
// when gone, picks one screenshot at a time and drops it when the screen went meanwhile, and
// hands a finished analysis on: back to the interview settings when the screen picks for
// them, else into a new interview.
class JdAnalysisScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The job-description routes make it")
    Q_PROPERTY(vantoro::JdAnalysisViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(bool isDashboard READ isDashboard CONSTANT)
    Q_PROPERTY(bool picking READ picking NOTIFY pickingChanged)
    Q_PROPERTY(bool canCreateNew READ canCreateNew CONSTANT)
    Q_PROPERTY(bool canOpenAttempt READ canOpenAttempt CONSTANT)
    Q_PROPERTY(bool hasBack READ hasBack CONSTANT)
    Q_PROPERTY(bool picksForInterview READ picksForInterview CONSTANT)

public:
    // What the route lets the screen do; an absent action is not offered.
    struct Actions {
        std::function<void()> createNew{};
        std::function<void(qint64)> openAttempt{};
        std::function<void()> back{};
        std::function<void(InterviewJdAttachment)> pickAttachment{};
        std::function<void()> cancelPick{};
        // Asks how the interview runs, with the analysis attached.
        std::function<void(InterviewJdAttachment)> startInterview{};
    };

    JdAnalysisScreenModel(JdAnalysisRepository& repository, Clock& clock, FileChooser& files,
                          std::optional<qint64> initialAttemptId, JdAnalysisCompactMode compactMode, Actions actions,
                          QObject* parent = nullptr);
    ~JdAnalysisScreenModel() override;

    [[nodiscard]] JdAnalysisViewModel* viewModel() { return &m_viewModel; }
    [[nodiscard]] JdAnalysisCompactMode compactMode() const { return m_compactMode; }
    [[nodiscard]] bool isDashboard() const { return m_compactMode == JdAnalysisCompactMode::dashboard; }
    [[nodiscard]] bool picking() const { return m_picking; }
    [[nodiscard]] bool canCreateNew() const { return static_cast<bool>(m_actions.createNew); }
    [[nodiscard]] bool canOpenAttempt() const { return static_cast<bool>(m_actions.openAttempt); }
    [[nodiscard]] bool hasBack() const { return m_actions.back || m_actions.cancelPick; }
    [[nodiscard]] bool picksForInterview() const { return static_cast<bool>(m_actions.pickAttachment); }

    // The screen is shown: load the options, the list and the initial attempt.
    Q_INVOKABLE void start();
    // The screen goes: uploads and the follow end.
    Q_INVOKABLE void leave();

    // One pick at a time; a picked screenshot goes to the view model that asked for it.
    QCoro::Task<void> pickImage();
    Q_INVOKABLE void requestPickImage();
    // The one way an analysis leaves this screen for an interview.
    void useForInterview(const InterviewJdAttachment& attachment);
    // The app bar's action on the compact pages; nothing when it offers none.
    Q_INVOKABLE void useCompactAttachment();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void createNew();
    Q_INVOKABLE void openAttempt(qint64 attemptId);

signals:
    void pickingChanged();
    // The picked file was no image the app reads: the bottom message bar says so.
    void imageReadFailed();

private:
    JdAnalysisViewModel m_viewModel;
    PlatformJdImagePicker m_picker;
    JdAnalysisCompactMode m_compactMode;
    Actions m_actions;
    bool m_picking = false;
    bool m_shown = false;
    // Last, so it goes first.
    LifetimeGuard m_lifetime;
};

} // namespace vantoro
