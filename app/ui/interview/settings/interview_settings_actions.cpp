#include "ui/interview/settings/interview_settings_actions.h"

#include "ui/core/layout/app_layout.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/settings/interview_edge_node_picker.h"
#include "ui/interview/settings/interview_hotword_editor.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/page_navigator.h"

#include <QHash>

#include <functional>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcInterviewSettingsActions, "vantoro.interview.settings")

} // namespace

InterviewSettingsActions::InterviewSettingsActions(CopilotViewModel& viewModel, Services services, QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_services(std::move(services))
{
}

void InterviewSettingsActions::run(const QString& action)
{
    using Handler = std::function<QCoro::Task<void>(InterviewSettingsActions&)>;
    static const QHash<QString, Handler> handlers{
        {u"openResumes"_qs, &InterviewSettingsActions::openResumes},
        {u"selectJd"_qs, &InterviewSettingsActions::selectJd},
        {u"selectRegion"_qs, &InterviewSettingsActions::selectRegion},
        {u"manageTerms"_qs, &InterviewSettingsActions::manageTerms},
    };
    if (action == u"manageKnowledgeBase"_qs) {
        runDetached(this, m_services.navigator.pushLocation(u"/knowledge-base"_qs));
        return;
    }
    const auto handler = handlers.constFind(action);
    if (handler == handlers.cend()) {
        qCWarning(lcInterviewSettingsActions) << "No handler for the interview settings action" << action;
        return;
    }
    runDetached(this, (*handler)(*this));
}

QCoro::Task<void> InterviewSettingsActions::openResumes()
{
    const QPointer<InterviewSettingsActions> self(this);
    co_await m_services.navigator.pushLocation(u"/resumes"_qs);
    if (!self)
        co_return;
    // A resume imported there can be chosen here.
    co_await m_viewModel.load()->execute();
}

QCoro::Task<void> InterviewSettingsActions::selectJd()
{
    const QPointer<InterviewSettingsActions> self(this);
    const std::optional<InterviewJdSelectorResult> result = co_await showInterviewJdSelectorDialog(
        m_services.dialogs, m_services.jdAnalysisPages, m_viewModel.settings().record().jdAttachment);
    if (!self || !result)
        co_return;
    if (const auto* selected = std::get_if<InterviewJdSelected>(&*result)) {
        m_viewModel.settings().setInterviewJdAttachment(selected->attachment);
        co_return;
    }
    const QVariant picked = co_await m_services.navigator.pushLocation(u"/copilot/interview/jd-picker"_qs,
                                                                       QVariant::fromValue(InterviewJdPickerRouteExtra{}));
    if (!self)
        co_return;
    if (const auto attachment = route_extra::as<InterviewJdAttachment>(picked))
        m_viewModel.settings().setInterviewJdAttachment(*attachment);
}

AppLayoutData InterviewSettingsActions::layout() const
{
    return AppLayoutData(m_usesExpandedContent ? AppLayoutSize::Expanded : AppLayoutSize::Compact);
}

QCoro::Task<void> InterviewSettingsActions::selectRegion()
{
    co_await presentEdgeNodePicker(layout(), m_services.dialogs, m_services.navigator, m_viewModel.edgeNodes(),
                                   m_viewModel.settings());
}

QCoro::Task<void> InterviewSettingsActions::manageTerms()
{
    co_await presentHotwordSettings(layout(), m_services.dialogs, m_services.navigator, m_services.notifications,
                                    m_viewModel.hotwords(), m_viewModel.settings(), this);
}

} // namespace vantoro
