import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The app's standard modal dialog, sized by the window's width class. `finished` carries
// the value passed to `closeWith`, or undefined when the dialog was dismissed.
T.Popup {
    id: root

    property string title
    property string iconName
    property color iconColor: Theme.accent
    property real maximumWidth: 560
    property real maximumHeight: 760
    property real contentLeftInset: 24
    property real contentTopInset: 20
    property real contentRightInset: 24
    property real contentBottomInset: 24
    property bool scrollable: false
    property bool showCloseButton: true
    property bool barrierDismissible: true
    // The close button and Esc then only announce `closeRequested`; the owner decides.
    property bool guardsClose: false
    default property alias content: body.data
    property alias actions: actionGrid.data
    // A dialog whose actions all hide at times says when it has any to show.
    property bool hasActions: actionGrid.children.length > 0
    readonly property size limits: KitRules.dialogMaximumSize(parent ? parent.width : NaN, parent ? parent.height : NaN,
                                                              maximumWidth, maximumHeight)
    property var result

    signal finished(var result)
    signal closeRequested()

    function closeWith(value) {
        result = value;
        close();
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: guardsClose ? T.Popup.NoAutoClose
                             : barrierDismissible ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
                                                  : T.Popup.NoAutoClose
    width: Math.min(limits.width, panel.implicitWidth)
    height: Math.min(limits.height, panel.implicitHeight)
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

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 16
            blur: 28
            offsetY: 16
            color: Qt.rgba(0, 0, 0, 0.14)
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
        }
    }

    contentItem: ColumnLayout {
        id: panel

        spacing: 0
        // Esc wherever the focus is; a dialog opened over this one takes its own Esc first.
        Shortcut {
            sequences: ["Esc"]
            enabled: root.guardsClose && root.opened
            onActivated: root.closeRequested()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            spacing: 12

            IconTile {
                iconName: root.iconName
                iconColor: root.iconColor
            }

            Text {
                objectName: "adaptiveAppDialogTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(18, Font.Bold)
                color: Theme.ink
                // Large text takes a second line before it loses the end.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                textFormat: Text.PlainText
            }

            CloseIconButton {
                objectName: "adaptiveAppDialogClose"
                visible: root.showCloseButton
                onClicked: root.guardsClose ? root.closeRequested() : root.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        Flickable {
            id: bodyView

            objectName: "adaptiveAppDialogBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: body.implicitWidth + root.contentLeftInset + root.contentRightInset
            implicitHeight: body.implicitHeight + root.contentTopInset + root.contentBottomInset
            contentHeight: implicitHeight
            interactive: root.scrollable && contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {
                visible: root.scrollable && size < 1.0
            }

            // Content takes the panel's width with `Layout.fillWidth`; in a window too short for
            // it, content that does not scroll as a whole gives way with `Layout.fillHeight`.
            ColumnLayout {
                id: body

                x: root.contentLeftInset
                y: root.contentTopInset
                width: parent.width - root.contentLeftInset - root.contentRightInset
                height: root.scrollable ? implicitHeight
                                        : bodyView.height - root.contentTopInset - root.contentBottomInset
                spacing: 12
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: root.hasActions
            color: Theme.line
        }

        Item {
            id: actionBar

            objectName: "adaptiveAppDialogActions"
            Layout.fillWidth: true
            visible: root.hasActions
            implicitWidth: actionGrid.implicitWidth + 48
            implicitHeight: actionGrid.implicitHeight + 32

            GridLayout {
                id: actionGrid

                readonly property real rowWidth: {
                    let total = 0;
                    let shown = 0;
                    for (let i = 0; i < children.length; ++i) {
                        if (!children[i].visible)
                            continue;
                        total += children[i].implicitWidth;
                        ++shown;
                    }
                    return total + Math.max(0, shown - 1) * columnSpacing;
                }

                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                // Side by side while they fit, otherwise stacked.
                columns: rowWidth <= actionBar.width - 48 ? Math.max(1, children.length) : 1
                columnSpacing: 8
                rowSpacing: 8
            }
        }
    }
}
