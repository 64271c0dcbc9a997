#pragma once

#include "ui/core/navigation/route_state_receiver.h"
#include "ui/written_test/written_test_copilot_view_model.h"
#include "ui/written_test/settings/written_test_settings_screen_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The written-test settings route: it makes the written-test view model and the settings
// screen over it, sets its mode from each extra the route is opened with, and disposes it when
// the route goes, which ends the relay connection and every answer stream.
class WrittenTestSettingsRouteHost final : public QObject, public RouteStateReceiver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router")
    Q_PROPERTY(vantoro::WrittenTestCopilotViewModel* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(vantoro::WrittenTestSettingsScreenModel* screen READ screen CONSTANT)

public:
    WrittenTestSettingsRouteHost(WrittenTestCopilotServices services, WrittenTestSettingsScreenServices screenServices,
                                 const RouteState& state, QObject* parent = nullptr);
    ~WrittenTestSettingsRouteHost() override;

    [[nodiscard]] WrittenTestCopilotViewModel* viewModel() const { return m_viewModel; }
    [[nodiscard]] WrittenTestSettingsScreenModel* screen() const { return m_screen; }

    void receiveRouteState(const RouteState& state) override;

private:
    WrittenTestCopilotViewModel* m_viewModel;
    WrittenTestSettingsScreenModel* m_screen;
};

} // namespace vantoro
