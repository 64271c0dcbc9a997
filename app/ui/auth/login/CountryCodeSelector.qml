import QtQuick
import QtQuick.Templates as T
import Vantoro

// Presents the dial-code picker: a bottom sheet in compact windows, a dialog otherwise.
// Every opening starts with the whole list and an empty search. `chosen` carries the
// tapped entry; closing it any other way reports nothing.
T.Popup {
    id: root

    required property CountryCodeViewModelFactory factory
    //% "Select country/region"
    property string title: qsTrId("auth_select_country_region")
    property var selectedCountry
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    readonly property bool sheet: body.AppLayout.size === AppLayoutSize.Compact

    signal chosen(var country)

    function openWith(country) {
        selectedCountry = country;
        open();
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    width: sheet ? windowWidth : Math.min(440, windowWidth - 32)
    height: sheet ? windowHeight * 0.72 : Math.min(520, windowHeight - 32)
    x: (windowWidth - width) / 2
    y: sheet ? windowHeight - height : (windowHeight - height) / 2

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
        }

        // A sheet keeps square bottom corners.
        Rectangle {
            visible: root.sheet
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: Theme.surface
        }
    }

    contentItem: Loader {
        id: body

        active: root.visible
        focus: true
        sourceComponent: CountryCodePicker {
            objectName: "countryCodePicker"
            focus: true
            viewModel: root.factory.create(this)
            title: root.title
            selectedCountry: root.selectedCountry
            onSelected: country => {
                root.close();
                root.chosen(country);
            }
            onCloseRequested: root.close()
        }
    }
}
