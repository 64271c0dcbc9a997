import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One analysis in the history rail: its title on up to two lines and its status word below;
// the one the workspace opens or shows is filled.
T.AbstractButton {
    id: root

    required property string title
    required property string statusLabel
    required property bool highlighted

    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    padding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title + ", " + statusLabel
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        objectName: "jdAnalysisTileFill"
        radius: 10
        color: root.highlighted ? Theme.accentFill : root.hovered ? Theme.tileFill : "transparent"

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }

        FocusRing {
            shown: root.visualFocus
            controlRadius: 10
        }
    }

    contentItem: ColumnLayout {
        id: content

        spacing: 4

        AppText {
            objectName: "jdAnalysisTileTitle"
            Layout.fillWidth: true
            text: root.title
            font: Theme.scaled.font(14, Font.Bold)
            color: Theme.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        AppText {
            objectName: "jdAnalysisTileStatus"
            Layout.fillWidth: true
            text: root.statusLabel
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
        }
    }
}
