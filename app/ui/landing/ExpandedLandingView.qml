import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The landing page of medium and expanded windows: one centred scrolling column. Expanded,
// the hero stands beside the platforms and features, and the voices beside the figures;
// medium, everything stands one under the other.
Item {
    id: root

    required property LandingScreenState viewModel
    required property LandingContent content
    readonly property bool expanded: AppLayout.size === AppLayoutSize.Expanded
    readonly property real gap: 56
    // Each of two equal columns; medium windows have one, as wide as the page.
    readonly property real halfWidth: expanded ? (column.width - gap) / 2 : -1

    Flickable {
        id: scroller

        objectName: "expandedLandingScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 80
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: column

            width: Math.min(root.expanded ? 1180 : 720, scroller.width - 80)
            x: (scroller.width - width) / 2
            y: 32
            spacing: 44

            BrandHeader {
                objectName: "expandedLandingHeader"
                Layout.fillWidth: true
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root.expanded ? 2 : 1
                columnSpacing: root.gap
                rowSpacing: 44

                ExpandedLandingHero {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: !root.expanded
                    Layout.preferredWidth: root.expanded ? (column.width - root.gap) * 6 / 11 : -1
                    viewModel: root.viewModel
                    large: root.expanded
                }

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 36

                    LandingSection {
                        ruleAbove: true
                        title: qsTrId("landing_platforms_title")
                        subtitle: qsTrId("landing_platforms_text")

                        PlatformLogos {
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            logos: root.content.platformLogos
                        }
                    }

                    LandingSection {
                        ruleAbove: true
                        title: qsTrId("landing_features_title")

                        FeatureRows {
                            Layout.fillWidth: true
                            features: root.content.features
                        }
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root.expanded ? 2 : 1
                columnSpacing: root.gap
                rowSpacing: 36

                ExpandedFeedbackPanel {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: !root.expanded
                    Layout.preferredWidth: root.halfWidth
                    voices: root.content.voices
                }

                // The figures, framed by rules above and below.
                ColumnLayout {
                    objectName: "expandedStatistics"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: false
                    Layout.fillWidth: !root.expanded
                    Layout.preferredWidth: root.halfWidth
                    spacing: 24

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.line
                    }

                    StatFigures {
                        Layout.fillWidth: true
                        Layout.fillHeight: false
                        figures: root.content.figures
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.line
                    }
                }
            }
        }
    }
}
