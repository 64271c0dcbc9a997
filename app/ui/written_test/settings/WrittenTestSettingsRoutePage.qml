import QtQuick
import Vantoro

// The written-test settings route: the settings screen over the view model its host holds,
// which the session screen borrows.
WrittenTestSettingsScreen {
    required property WrittenTestSettingsRouteHost viewModel

    model: viewModel.screen
}
