/*
 * Sets up the objects behind the interview settings route and carries a resume, named only by its
 * id, into the settings. Route state arrives through `receiveRouteState()`, first from the
 * constructor, and a new id puts the handoff into `loading`. From then on
 * `continueResumeHandoff()` is called on each view model or command change until the lookup can
 * start, and `handOverResume()` ends it as `done` or `failed`. A failed handoff can be started
 * again by `retryResumeHandoff()`.
 */
#include "ui/interview/interview_settings_route_host.h"

#include "ui/core/navigation/interview_route_extra.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/settings/interview_start_flow.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

namespace vantoro {

// Members are built in the header's order: the steps need the view model, the flow needs the
// steps, and the screen model needs the flow. Moving a declaration there would pass on a pointer
// or reference not yet set up.
InterviewSettingsRouteHost::InterviewSettingsRouteHost(CopilotViewModelServices services, const RouteState& state,
                                                       InterviewSettingsActions::Services screenServices,
                                                       QObject* parent)
    : QObject(parent)
    , m_viewModel(new CopilotViewModel(std::move(services), this))
    , m_startSteps(*m_viewModel, screenServices.microphonePermission)
    , m_startFlow(new InterviewStartFlow(m_startSteps, screenServices.notifications, screenServices.navigator,
                                         QVariant::fromValue(m_viewModel), this))
    , m_screen(new InterviewSettingsScreenModel(*m_viewModel, screenServices.notifications, m_startFlow, this))
    , m_actions(new InterviewSettingsActions(*m_viewModel, screenServices, this))
    , m_navigator(&screenServices.navigator)
{
    PageNavigator& navigator = screenServices.navigator;
    // Both signals lead to the same check, since the handoff may be waiting for the resume list or
    // for another lookup to end.
    connect(m_viewModel, &CopilotViewModel::changed, this, &InterviewSettingsRouteHost::continueResumeHandoff);
    connect(m_viewModel->getResume(), &CommandBase::changed, this, &InterviewSettingsRouteHost::continueResumeHandoff);
    connect(&navigator, &PageNavigator::canPopChanged, this, &InterviewSettingsRouteHost::canGoBackChanged);
    connect(m_startFlow, &InterviewStartFlow::permissionSettingsRequested, m_actions,
            &InterviewSettingsActions::showPermissionSettingsDialog);
    connect(m_actions, &InterviewSettingsActions::pairingAddressScanned, m_screen,
            &InterviewSettingsScreenModel::applyScannedPairingAddress);
    // After the connections, so that a handoff which cannot start at once is picked up by a later
    // change.
    receiveRouteState(state);
    // The phone's own microphone card shows whether it may record.
    if (!m_viewModel->usesNativeAudioCapture()
        && m_viewModel->settings().record().mode == InterviewCopilotSessionMode::singleStream)
        m_actions->checkMicrophonePermission();
}

InterviewSettingsRouteHost::~InterviewSettingsRouteHost()
{
    // Cut first, so that nothing signalled during the disposal below reaches a half-destroyed
    // host.
    disconnect(m_viewModel, nullptr, this, nullptr);
    disconnect(m_viewModel->getResume(), nullptr, this, nullptr);
    // The flow runs on the steps, which go before the children do.
    delete m_startFlow;
    // Only disposed here; as a child of the host it is deleted later, by QObject's destructor.
    m_viewModel->dispose();
}

bool InterviewSettingsRouteHost::canGoBack() const
{
    return m_navigator && m_navigator->canPop();
}

void InterviewSettingsRouteHost::goBack()
{
    if (m_navigator)
        m_navigator->pop();
}

void InterviewSettingsRouteHost::receiveRouteState(const RouteState& state)
{
    // The mode is applied each time, but an attachment or resume id only if it differs from the
    // last one received. Opening the route again with the same extra thus does not overwrite what
    // was chosen since.
    const InterviewSettingsRouteExtra extra = interviewSettingsRouteExtraFromExtra(state.extra);
    m_viewModel->settings().setInterviewMode(extra.interviewMode);
    if (extra.pendingJdAttachment && extra.pendingJdAttachment != m_lastJdAttachment) {
        m_lastJdAttachment = extra.pendingJdAttachment;
        m_viewModel->settings().setInterviewJdAttachment(extra.pendingJdAttachment);
    }
    if (extra.pendingResumeId && extra.pendingResumeId != m_lastResumeId) {
        m_lastResumeId = extra.pendingResumeId;
        // Frees the new id from the old one's request. If "a" is being looked up when "b" arrives,
        // the state stays `loading`, "a" is ignored on its return, and "b" starts once the command
        // is idle.
        m_resumeRequested = false;
        if (extra.pendingResumeId->trimmed().isEmpty()) {
            setResumeHandoff(ResumeHandoff::failed, u"Resume handoff was given a blank resume id"_qs);
            return;
        }
        // Set before the call below, which returns at once in any other state.
        setResumeHandoff(ResumeHandoff::loading);
        continueResumeHandoff();
    }
}

void InterviewSettingsRouteHost::retryResumeHandoff()
{
    // A blank id stays in `m_lastResumeId` after it failed, and trying it again could only fail
    // the same way.
    if (m_resumeHandoff != ResumeHandoff::failed || !m_lastResumeId || m_lastResumeId->trimmed().isEmpty())
        return;
    m_resumeRequested = false;
    setResumeHandoff(ResumeHandoff::loading);
    continueResumeHandoff();
}

void InterviewSettingsRouteHost::setResumeHandoff(ResumeHandoff state, const QString& failure)
{
    // Leaving the failure out clears an older text, so `loading` and `done` carry none. Setting
    // the same state and text twice emits nothing.
    if (state == m_resumeHandoff && failure == m_resumeHandoffFailure)
        return;
    m_resumeHandoff = state;
    m_resumeHandoffFailure = failure;
    emit resumeHandoffChanged();
}

void InterviewSettingsRouteHost::continueResumeHandoff()
{
    // May be called at any time and any number of times; `loading` also guarantees that
    // `m_lastResumeId` holds a value for the dereference below.
    if (m_resumeHandoff != ResumeHandoff::loading || m_resumeRequested || !m_viewModel->resumesLoaded()
        || m_viewModel->getResume()->running())
        return;
    // Set before the task starts, because the command's own changes lead back into this method and
    // would otherwise start the lookup again.
    m_resumeRequested = true;
    runDetached(this, handOverResume(*m_lastResumeId));
}

QCoro::Task<void> InterviewSettingsRouteHost::handOverResume(QString id)
{
    // Taken before the wait, as the host may be deleted during it. `id` is a copy for the same
    // reason and to tell whether a newer id has come in.
    QPointer<InterviewSettingsRouteHost> self(this);
    Command1<Thread, QString>* command = m_viewModel->getResume();
    co_await command->execute(id);
    // A newer handoff, or the route's end, overtook this one.
    if (!self || m_lastResumeId != id || m_resumeHandoff != ResumeHandoff::loading)
        co_return;
    const auto& result = command->result();
    if (!result) {
        setResumeHandoff(ResumeHandoff::failed, u"Resume handoff returned no result"_qs);
    } else if (result->error()) {
        setResumeHandoff(ResumeHandoff::failed, result->failure()->toString());
    } else {
        // Stored before the state changes, so whoever reacts to `done` already finds the resume in
        // the settings.
        m_viewModel->settings().setInterviewResume(result->value());
        setResumeHandoff(ResumeHandoff::done);
    }
}

} // namespace vantoro
