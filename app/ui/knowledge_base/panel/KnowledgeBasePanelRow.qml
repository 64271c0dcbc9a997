import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One knowledge item in the panel: its keywords in bold and the answer's first lines; a tap
// opens it, the dots offer deleting it. The keyboard reaches it through its list, not by Tab.
T.AbstractButton {
    id: root

    required property string pairId
    required property string question
    required property string answerPreview
    // The row the list's arrow keys are on while the list has the keyboard.
    property bool keyboardCurrent: false

    signal openRequested()
    signal deleteRequested()

    function openMenu() {
        menuButton.openMenu();
    }

    objectName: "knowledgeBasePanelRow"
    implicitHeight: content.implicitHeight + 28
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: question
    onClicked: openRequested()

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: root.down ? 0.06 : root.hovered ? 0.03 : 0
        }

        FocusRing {
            anchors.margins: 2
            shown: root.keyboardCurrent
            controlRadius: 4
        }
    }

    RowLayout {
        id: content

        x: 20
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 36
            implicitHeight: 36
            radius: 8
            color: Theme.tileFill
            border.width: 1
            border.color: Theme.line

            AppIcon {
                anchors.centerIn: parent
                name: "question_answer"
                size: 18
                color: Theme.mutedText
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            AppText {
                objectName: "knowledgeBasePanelRowQuestion"
                Layout.fillWidth: true
                text: root.question
                font: Theme.scaled.font(15, Font.DemiBold)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            AppText {
                objectName: "knowledgeBasePanelRowAnswer"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.answerPreview
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        KnowledgeBaseItemMenuButton {
            id: menuButton

            focusPolicy: Qt.NoFocus
            Layout.alignment: Qt.AlignVCenter
            onDeleteRequested: root.deleteRequested()
        }
    }
}
