import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The resume as one scrolling column of cards.
Flickable {
    id: root

    required property ResumeViewController controller
    readonly property bool editable: controller.editable
    readonly property int layout: ResumeViewLayout.Compact

    objectName: "resumeCompactView"
    contentWidth: width
    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: root.width - 32
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            ResumeSectionHeader {
                Layout.fillWidth: true
                sectionId: "personal-info"
                title: root.controller.personalInfoTitle
            }

            ResumeTappableCard {
                objectName: "resumePersonalCard"
                Layout.fillWidth: true
                tappable: root.editable
                Accessible.name: root.controller.personalInfoTitle
                onClicked: root.controller.editPersonalInfo(root.layout)

                RowLayout {
                    width: parent.width
                    spacing: 16

                    ResumeAvatar {
                        objectName: "resumeAvatar"
                        Layout.alignment: Qt.AlignTop
                        visible: root.controller.hasAvatar
                        controller: root.controller
                        diameter: 80
                        initial: root.controller.compactInitial
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Text {
                            objectName: "resumeName"
                            Layout.fillWidth: true
                            text: root.controller.name
                            font: Theme.scaled.font(22, Font.Bold)
                            color: Theme.ink
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }

                        ResumeContactLine {
                            objectName: "resumePhoneLine"
                            iconName: "call"
                            text: root.controller.phone
                        }

                        ResumeContactLine {
                            objectName: "resumeEmailLine"
                            iconName: "mail"
                            text: root.controller.email
                        }

                        ResumeContactLine {
                            objectName: "resumeOtherLine"
                            iconName: "info"
                            text: root.controller.other
                        }
                    }

                    AppIcon {
                        objectName: "resumePersonalEditMark"
                        Layout.alignment: Qt.AlignTop
                        visible: root.editable
                        name: "edit"
                        size: 18
                        color: Theme.hint
                    }
                }
            }
        }

        ResumeCompactEntrySection {
            sectionId: "experience"
            title: root.controller.experienceTitle
            entries: root.controller.experience
            editable: root.editable
            onEdit: root.controller.editExperience(root.layout)
        }

        ResumeCompactEntrySection {
            sectionId: "education"
            title: root.controller.educationTitle
            entries: root.controller.education
            editable: root.editable
            onEdit: root.controller.editEducation(root.layout)
        }

        ResumeCompactEntrySection {
            sectionId: "projects"
            title: root.controller.projectsTitle
            entries: root.controller.projects
            isProject: true
            editable: root.editable
            onEdit: root.controller.editProjects(root.layout)
        }

        Repeater {
            model: root.controller.customSections

            ColumnLayout {
                id: custom

                required property var modelData

                objectName: "resumeSection_" + modelData.sectionId
                Layout.fillWidth: true
                spacing: 12

                ResumeSectionHeader {
                    Layout.fillWidth: true
                    sectionId: custom.modelData.sectionId
                    title: custom.modelData.title
                    editable: root.editable
                    onEdit: root.controller.editCustomSection(root.layout, custom.modelData.index)
                }

                ResumeTappableCard {
                    objectName: "resumeCustomCard_" + custom.modelData.sectionId
                    Layout.fillWidth: true
                    tappable: root.editable
                    Accessible.name: custom.modelData.title
                    onClicked: root.controller.editCustomSection(root.layout, custom.modelData.index)

                    Text {
                        objectName: "resumeCustomContent"
                        width: parent.width
                        text: custom.modelData.content
                        font: Theme.scaled.font(14)
                        color: Theme.ink
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        ResumeAddSectionButton {
            objectName: "resumeAddCustomSection"
            Layout.fillWidth: true
            visible: root.editable
            onClicked: root.controller.addCustomSection(root.layout)
        }
    }
}
