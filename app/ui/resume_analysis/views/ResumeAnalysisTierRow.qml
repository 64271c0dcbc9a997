import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One analysis tier to choose: a radio, its name, what it suits and how long it takes; the
// duration stands at the end from 500 wide, under the description below that.
T.AbstractButton {
    id: root

    property string name
    property string description
    property string duration
    property bool chosen: false
    readonly property bool wide: width >= 500

    implicitHeight: Math.max(80, content.implicitHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14
    focusPolicy: Qt.StrongFocus
    checkable: false
    Accessible.role: Accessible.RadioButton
    Accessible.name: name + ", " + description + ", " + duration
    Accessible.checkable: true
    Accessible.checked: chosen
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: root.chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06) : "transparent"

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: root.down ? 0.06 : root.hovered ? 0.03 : 0
        }

        FocusRing {
            anchors.margins: 2
            shown: root.visualFocus
            controlRadius: 4
        }
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        Rectangle {
            objectName: "resumeAnalysisTierRadio"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: root.chosen ? Theme.accent : Theme.strongLine

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: root.chosen
                color: Theme.accent
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                Layout.fillWidth: true
                text: root.name
                font: Theme.scaled.font(16, Font.DemiBold)
                color: Theme.ink
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                text: root.description
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "resumeAnalysisTierDurationBelow"
                visible: !root.wide
                text: root.duration
                textStyle: AppTextStyle.LabelMedium
                color: Theme.hint
            }
        }

        AppText {
            objectName: "resumeAnalysisTierDurationEnd"
            Layout.alignment: Qt.AlignVCenter
            visible: root.wide
            text: root.duration
            textStyle: AppTextStyle.LabelMedium
            color: Theme.hint
        }
    }
}
