import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The landing page of compact windows: one scrolling column of sections, its end clear of
// the Start bar that floats over the bottom.
Item {
    id: root

    required property LandingScreenState viewModel
    required property LandingContent content

    Flickable {
        id: scroller

        objectName: "narrowLandingScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 150
        boundsBehavior: Flickable.DragAndOvershootBounds

        ScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: column

            x: 20
            y: 28
            width: scroller.width - 40
            spacing: 36

            // Welcome
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 20

                BrandHeader {
                    Layout.fillWidth: true
                    logoSize: 44
                }

                LandingHeadline {
                    Layout.fillWidth: true
                }
            }

            LandingSection {
                //% "Works with common remote-interview platforms"
                title: qsTrId("landing_platforms_title")
                //% "By capturing system audio to read the interview, it works with virtually any meeting or remote-interview platform."
                subtitle: qsTrId("landing_platforms_text")

                PlatformLogos {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    logos: root.content.platformLogos
                }
            }

            LandingSection {
                //% "Core Features"
                title: qsTrId("landing_features_title")

                FeatureRows {
                    Layout.fillWidth: true
                    features: root.content.features
                }
            }

            LandingSection {
                //% "What our users say"
                title: qsTrId("landing_voices_title")

                Repeater {
                    model: root.content.voices

                    VoiceCard {
                        required property var modelData

                        objectName: "voiceCard"
                        Layout.fillWidth: true
                        voice: modelData
                    }
                }
            }

            StatFigures {
                objectName: "narrowStatistics"
                Layout.fillWidth: true
                figures: root.content.figures
            }
        }
    }

    BottomActionBar {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        viewModel: root.viewModel
    }
}
