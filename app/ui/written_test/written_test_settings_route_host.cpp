/*
 * Derives the mode from a route state's extra, at construction and again for each later state, so
 * one view model and one screen last as long as the host.
 */
#include "ui/written_test/written_test_settings_route_host.h"

#include "ui/core/navigation/copilot_route_extras.h"

namespace vantoro {

WrittenTestSettingsRouteHost::WrittenTestSettingsRouteHost(WrittenTestCopilotServices services,
                                                           WrittenTestSettingsScreenServices screenServices,
                                                           const RouteState& state, QObject* parent)
    : QObject(parent)
    , m_viewModel(
          new WrittenTestCopilotViewModel(std::move(services), writtenTestModeFromRouteExtra(state.extra), this))
    , m_screen(new WrittenTestSettingsScreenModel(*m_viewModel, std::move(screenServices), this))
{
}

WrittenTestSettingsRouteHost::~WrittenTestSettingsRouteHost()
{
    // The QObject base deletes the children after this body, so the view model is still alive
    // here.
    m_viewModel->dispose();
}

void WrittenTestSettingsRouteHost::receiveRouteState(const RouteState& state)
{
    m_viewModel->setMode(writtenTestModeFromRouteExtra(state.extra));
}

} // namespace vantoro
