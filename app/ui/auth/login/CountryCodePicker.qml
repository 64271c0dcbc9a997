import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The searchable list of dial codes. A tap on a row reports its entry; the close button
// asks to close without one.
FocusScope {
    id: root

    required property CountryCodeViewModel viewModel
    property string title
    // The entry marked in the list (a `countryCode`); none marks nothing.
    property var selectedCountry
    readonly property bool compact: AppLayout.size === AppLayoutSize.Compact

    signal selected(var country)
    signal closeRequested

    Binding {
        target: root.viewModel
        property: "selectedRegionCode"
        value: root.selectedCountry ? root.selectedCountry.regionCode : ""
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 8
            Layout.topMargin: 8
            spacing: 12

            AppText {
                objectName: "countryCodePickerTitle"
                Layout.fillWidth: true
                textStyle: AppTextStyle.TitleSmall
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            CloseIconButton {
                objectName: "countryCodePickerClose"
                onClicked: root.closeRequested()
            }
        }

        AppTextField {
            id: search

            objectName: "countryCodeSearch"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            leftPadding: 44
            placeholderText: root.title
            inputMethodHints: Qt.ImhNoPredictiveText
            // The on-screen keyboard of a compact window would cover the list.
            focus: !root.compact
            onTextChanged: root.viewModel.search(text)
            // Enter takes the one country the search left.
            onAccepted: {
                if (list.count === 1)
                    root.selected(root.viewModel.entryAt(0));
            }

            AppIcon {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: Theme.hint
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        ListView {
            id: list

            objectName: "countryCodeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Clear of the rounded corners below.
            Layout.bottomMargin: 8
            clip: true
            model: root.viewModel
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: AppScrollBar {}

            delegate: T.AbstractButton {
                id: row

                required property int index
                required property string name
                required property string dialCode
                required property string regionCode
                required property bool selected

                objectName: "countryCodeRow"
                width: ListView.view.width
                implicitHeight: 52
                leftPadding: 20
                rightPadding: 20
                focusPolicy: Qt.NoFocus
                Accessible.name: name + " " + dialCode
                onClicked: root.selected(root.viewModel.entryAt(index))

                background: Rectangle {
                    color: row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08) : Theme.ink
                    opacity: row.selected ? 1 : row.down ? 0.08 : row.hovered ? 0.04 : 0
                }

                contentItem: RowLayout {
                    spacing: 12

                    Text {
                        objectName: "countryCodeRowName"
                        Layout.fillWidth: true
                        text: row.name
                        font: Theme.scaled.font(16, row.selected ? Font.Bold : Font.Medium)
                        color: Theme.ink
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }

                    Text {
                        objectName: "countryCodeRowDialCode"
                        text: row.dialCode
                        font: Theme.scaled.font(16, row.selected ? Font.Bold : Font.Medium)
                        color: row.selected ? Theme.ink : Theme.mutedText
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
