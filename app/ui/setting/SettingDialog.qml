import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The frame of the settings' small dialogs: a title, the content and the buttons at the end.
// A tap outside dismisses it. `finished` carries what `closeWith` was given, or undefined.
T.Popup {
    id: root

    property string title
    default property alias content: body.data
    property alias actions: actionRow.data
    property var result

    signal finished(var result)

    function closeWith(value) {
        result = value;
        close();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    topPadding: 24
    leftPadding: 24
    rightPadding: 24
    bottomPadding: 12
    onAboutToShow: {
        result = undefined;
        focusReturn.remember();
    }
    onClosed: {
        focusReturn.restore();
        finished(result);
    }

    PopupFocusReturn {
        id: focusReturn

        popup: root
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        radius: 12
        color: Theme.surface
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "settingDialogTitle"
            Layout.fillWidth: true
            text: root.title
            font: Theme.scaled.font(18, Font.DemiBold)
            color: Theme.ink
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        ColumnLayout {
            id: body

            Layout.fillWidth: true
            spacing: 0
        }

        RowLayout {
            id: actionRow

            Layout.alignment: Qt.AlignRight
            spacing: 8
        }
    }
}
