import QtQuick
import QtQuick.Layouts
import Vantoro

// An attempt being opened: its title and status when the list knows them, then a spinner.
Item {
    id: root

    property string title
    property string statusLabel
    property int statusTone: AppBadgeTone.Neutral

    objectName: "jdAnalysisReportLoading"
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 24

        JdAnalysisReportHeader {
            objectName: "jdAnalysisLoadingHeader"
            Layout.fillWidth: true
            visible: root.title.length > 0 && root.statusLabel.length > 0
            title: root.title
            statusLabel: root.statusLabel
            statusTone: root.statusTone
        }

        AppCard {
            Layout.fillWidth: true
            radius: 16

            Item {
                width: parent.width
                implicitHeight: 160

                Spinner {
                    objectName: "jdAnalysisLoadingSpinner"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    color: Theme.accent
                }
            }
        }
    }
}
