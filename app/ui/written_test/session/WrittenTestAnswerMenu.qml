import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// What can be done with an answer, opened where it was pressed. The dialogs it leads to open
// once the menu has closed.
T.Popup {
    id: root

    property string answer

    signal copyRequested(string answer)
    signal textRequested(string answer, bool source)

    function showAt(text, position) {
        answer = text;
        x = Math.max(8, Math.min(position.x, parent.width - implicitWidth - 8));
        y = Math.max(8, Math.min(position.y, parent.height - implicitHeight - 8));
        open();
    }

    // After the menu has gone, on the next turn of the event loop.
    function later(action) {
        Qt.callLater(action);
        close();
    }

    objectName: "written-test-answer-menu"
    parent: T.Overlay.overlay
    modal: false
    focus: true
    padding: 4
    implicitWidth: 220
    implicitHeight: items.implicitHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 8
            blur: 16
            offsetY: 6
        }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
        }
    }

    contentItem: ColumnLayout {
        id: items

        spacing: 0

        Repeater {
            model: [
                //% "Copy"
                {name: "written-test-menu-copy", icon: "content_copy", label: qsTrId("written_test_session_copy")},
                //% "Select text"
                {name: "written-test-menu-text", icon: "text_fields", label: qsTrId("written_test_session_select_text")},
                //% "Select markdown"
                {name: "written-test-menu-markdown", icon: "code", label: qsTrId("written_test_session_select_markdown")}
            ]

            T.ItemDelegate {
                id: item

                required property int index
                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                implicitHeight: 48
                leftPadding: 12
                rightPadding: 12
                text: modelData.label
                onClicked: {
                    if (index === 0) {
                        root.copyRequested(root.answer);
                        root.close();
                    } else {
                        const answer = root.answer;
                        const source = index === 2;
                        root.later(() => root.textRequested(answer, source));
                    }
                }

                contentItem: RowLayout {
                    spacing: 12

                    AppIcon {
                        name: item.modelData.icon
                        color: Theme.mutedText
                    }

                    AppText {
                        Layout.fillWidth: true
                        text: item.text
                        elide: Text.ElideRight
                    }
                }

                background: FlatButtonBackground {
                    host: item
                    radius: 6
                }
            }
        }
    }
}
