#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "platform/audio/desktop_microphone_permission.h"
#include "ui/core/navigation/route_state_receiver.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/settings/copilot_interview_start_steps.h"
#include "ui/interview/settings/interview_settings_actions.h"
#include "ui/interview/settings/interview_settings_screen_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class InterviewStartFlow;
class NotificationManager;
class PageNavigator;

// The interview settings route: it makes the copilot view model, applies each extra the
// route is opened with (mode, job description, a resume handed over by id), shows how the
// handed-over resume loads, runs the settings screen's start over the view model, and
// disposes the view model when the route goes.
class InterviewSettingsRouteHost final : public QObject, public RouteStateReceiver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(vantoro::CopilotViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(ResumeHandoff resumeHandoff READ resumeHandoff NOTIFY resumeHandoffChanged)
    Q_PROPERTY(bool resumeHandoffLoading READ resumeHandoffLoading NOTIFY resumeHandoffChanged)
    Q_PROPERTY(bool resumeHandoffFailed READ resumeHandoffFailed NOTIFY resumeHandoffChanged)
    Q_PROPERTY(QString resumeHandoffFailure READ resumeHandoffFailure NOTIFY resumeHandoffChanged)
    Q_PROPERTY(vantoro::InterviewSettingsScreenModel* screen READ screen CONSTANT)
    Q_PROPERTY(vantoro::InterviewSettingsActions* actions READ actions CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    enum class ResumeHandoff {
        // No resume was handed over.
        none,
        // Waiting for the resume list, then for the resume itself.
        loading,
        failed,
        done,
    };
    Q_ENUM(ResumeHandoff)

    // The screen's services outlive the host.
    InterviewSettingsRouteHost(CopilotViewModelServices services, const RouteState& state,
                               InterviewSettingsActions::Services screenServices, QObject* parent = nullptr);
    ~InterviewSettingsRouteHost() override;

    [[nodiscard]] CopilotViewModel* viewModel() const { return m_viewModel; }
    [[nodiscard]] ResumeHandoff resumeHandoff() const { return m_resumeHandoff; }
    [[nodiscard]] bool resumeHandoffLoading() const { return m_resumeHandoff == ResumeHandoff::loading; }
    [[nodiscard]] bool resumeHandoffFailed() const { return m_resumeHandoff == ResumeHandoff::failed; }
    [[nodiscard]] InterviewSettingsScreenModel* screen() const { return m_screen; }
    [[nodiscard]] InterviewSettingsActions* actions() const { return m_actions; }
    // The failure's text after a failed handoff.
    [[nodiscard]] const QString& resumeHandoffFailure() const { return m_resumeHandoffFailure; }
    [[nodiscard]] bool canGoBack() const;

    void receiveRouteState(const RouteState& state) override;
    Q_INVOKABLE void retryResumeHandoff();
    Q_INVOKABLE void goBack();

signals:
    void resumeHandoffChanged();
    void canGoBackChanged();

private:
    void setResumeHandoff(ResumeHandoff state, const QString& failure = {});
    // Runs the pending handoff once the resume list has answered and no other lookup runs.
    void continueResumeHandoff();
    [[nodiscard]] QCoro::Task<void> handOverResume(QString id);

    // Where the phone's own microphone permission would come from; desktops ask for none.
    DesktopMicrophonePermission m_microphonePermission;
    CopilotViewModel* m_viewModel;
    CopilotInterviewStartSteps m_startSteps;
    InterviewStartFlow* m_startFlow;
    InterviewSettingsScreenModel* m_screen;
    InterviewSettingsActions* m_actions;
    QPointer<PageNavigator> m_navigator;
    std::optional<InterviewJdAttachment> m_lastJdAttachment;
    std::optional<QString> m_lastResumeId;
    ResumeHandoff m_resumeHandoff = ResumeHandoff::none;
    QString m_resumeHandoffFailure;
    bool m_resumeRequested = false;
};

} // namespace vantoro
