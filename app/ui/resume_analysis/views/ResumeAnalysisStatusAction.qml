import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The analysis status at the end of a resume row and the way into it: a dot (or a spinner
// while the list prepares) with the status, and below it what a tap does.
T.AbstractButton {
    id: root

    property resumeAnalysisResumeSummary summary
    property bool loading: false
    // The chevron needs 104 of inner width.
    readonly property bool showsChevron: availableWidth >= 104

    signal activated

    objectName: "resumeAnalysisStatusAction"
    implicitWidth: 180
    implicitHeight: Math.max(48, column.implicitHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: cue.statusText + ", " + cue.actionText
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: activated()

    ResumeAnalysisStatusCue {
        id: cue

        summary: root.summary
        preparing: root.loading
    }

    background: FlatButtonBackground {
        host: root
    }

    contentItem: ColumnLayout {
        id: column

        spacing: 2

        RowLayout {
            // A layout fills by default, which would spread its items instead of packing them right.
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: root.availableWidth
            spacing: 6

            Spinner {
                objectName: "resumeAnalysisStatusSpinner"
                visible: root.loading
                implicitWidth: 10
                implicitHeight: 10
                color: cue.color
            }

            Rectangle {
                objectName: "resumeAnalysisStatusDot"
                visible: !root.loading
                implicitWidth: 7
                implicitHeight: 7
                radius: 3.5
                color: cue.color
            }

            Text {
                objectName: "resumeAnalysisStatusText"
                Layout.maximumWidth: root.availableWidth - 13
                text: cue.statusText
                font: Theme.scaled.font(12)
                color: cue.color
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
            }
        }

        RowLayout {
            // A layout fills by default, which would spread its items instead of packing them right.
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: root.availableWidth
            spacing: 2

            Text {
                objectName: "resumeAnalysisActionText"
                Layout.maximumWidth: root.availableWidth - (root.showsChevron ? 18 : 0)
                text: cue.actionText
                font: Theme.scaled.font(13, Font.DemiBold)
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
            }

            AppIcon {
                objectName: "resumeAnalysisActionChevron"
                visible: root.showsChevron
                name: "chevron_right"
                size: 16
                color: Theme.ink
            }
        }
    }
}
