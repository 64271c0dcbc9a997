import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The answer model's tiers; closes with the index of the one tapped.
AdaptiveAppDialog {
    id: root

    required property ModelTierDialogModel viewModel

    objectName: "modelTierDialog"
    // The same text in both languages.
    title: "回答模型"
    iconName: "auto_awesome"
    maximumWidth: 560

    ListView {
        id: list

        objectName: "modelTierList"
        Layout.fillWidth: true
        Layout.preferredWidth: 460
        implicitHeight: Math.min(contentHeight, root.viewModel.listHeight(AppLayout.windowHeight))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.viewModel.rows
        ScrollBar.vertical: AppScrollBar {}

        delegate: SelectableRow {
            required property var modelData
            required property int index

            objectName: "modelTierRow_" + index
            width: ListView.view.width
            title: modelData.label
            subtitle: modelData.description
            selected: modelData.selected
            showsDivider: index < ListView.view.count - 1
            onClicked: root.closeWith(index)
        }
    }
}
