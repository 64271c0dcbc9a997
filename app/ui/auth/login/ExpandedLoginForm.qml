import QtQuick
import QtQuick.Layouts
import Vantoro

// The two steps of wide windows: the phone row stays, and beneath it the consent with
// "Get code" gives way to the inline code step once a code was sent.
ColumnLayout {
    id: root

    required property LoginScreenState viewModel
    // Set once the form is on screen.
    property bool shown: false

    signal countryRequested

    spacing: 8

    Component.onCompleted: {
        shown = true;
        // Once the page is in its window, where the entry can take the focus.
        if (!root.viewModel.codeSent)
            Qt.callLater(entry.focusPhone);
    }

    Connections {
        function onFocusPhoneRequested() {
            entry.focusPhone();
        }

        target: root.viewModel
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 36

        AppText {
            Layout.fillWidth: true
            textStyle: AppTextStyle.LabelLarge
            color: Theme.ink
            text: qsTrId("auth_phone_label")
        }

        AppButton {
            objectName: "changePhoneButton"
            Layout.rightMargin: -12
            visible: root.viewModel.codeSent
            variant: AppButtonVariant.Text
            dense: true
            labelFont: Theme.scaled.font(14, Font.Medium)
            //% "Change phone"
            text: qsTrId("auth_change_phone")
            onClicked: root.viewModel.returnToExpandedPhone()
        }
    }

    PhoneEntry {
        id: entry

        Layout.fillWidth: true
        viewModel: root.viewModel
        settled: root.viewModel.codeSent
        // Once a code was sent, the dial code leads back to the phone step.
        onCountryRequested: {
            if (root.viewModel.codeSent)
                root.viewModel.returnToExpandedPhone();
            else
                root.countryRequested();
        }
        onSubmitted: {
            if (root.viewModel.codeSent)
                step.item.focusCode();
            else
                root.viewModel.submitPhone(false);
        }
    }

    // The two steps cross-fade in place.
    Item {
        Layout.fillWidth: true
        implicitHeight: step.item ? step.item.implicitHeight : 0

        Loader {
            id: step

            width: parent.width
            sourceComponent: root.viewModel.codeSent ? codeStep : phoneActions
            // The first step shows at once; the ones after it fade in.
            onLoaded: {
                if (root.shown)
                    fadeIn.restart();
            }
        }

        NumberAnimation {
            id: fadeIn

            target: step.item
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }
    }

    Component {
        id: phoneActions

        ExpandedPhoneActions {
            viewModel: root.viewModel
        }
    }

    Component {
        id: codeStep

        ExpandedCodeStep {
            objectName: "expandedCodeStep"
            viewModel: root.viewModel
        }
    }
}
