import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The resume as a document beside a navigator of its sections.
Item {
    id: root

    required property ResumeViewController controller
    readonly property bool editable: controller.editable
    readonly property int layout: ResumeViewLayout.Expanded

    // Puts the section's top 5 % down the visible height; a section that is not drawn is left.
    function scrollToSection(sectionId) {
        const block = document.blockFor(sectionId);
        if (!block)
            return;
        const top = block.mapToItem(document.contentItem, 0, 0).y;
        scrollAnimation.stop();
        scrollAnimation.to = root.controller.sectionScrollTarget(top, document.height, document.contentHeight);
        scrollAnimation.start();
    }

    objectName: "resumeExpandedView"

    NumberAnimation {
        id: scrollAnimation

        objectName: "resumeScrollAnimation"
        target: document
        property: "contentY"
        duration: 200
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1.0, 1.0]
    }

    Flickable {
        id: navigator

        objectName: "resumeNavigator"
        x: 0
        width: 214
        height: parent.height
        contentHeight: entries.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}

        Column {
            id: entries

            x: 12
            y: 16
            width: navigator.width - 24
            spacing: 2

            Repeater {
                model: root.controller.sections

                ResumeNavigatorEntry {
                    required property var modelData

                    objectName: "resumeNavigatorEntry_" + modelData.sectionId
                    width: entries.width
                    iconName: modelData.iconName
                    text: modelData.title
                    onClicked: root.scrollToSection(modelData.sectionId)
                }
            }
        }
    }

    Rectangle {
        id: separator

        x: navigator.width
        width: 1
        height: parent.height
        color: Theme.line
    }

    Flickable {
        id: document

        function blockFor(sectionId) {
            for (let i = 0; i < blocks.children.length; ++i) {
                const block = blocks.children[i];
                if (block.sectionId === sectionId && block.visible)
                    return block;
            }
            return null;
        }

        objectName: "resumeDocument"
        x: separator.x + separator.width
        width: parent.width - x
        height: parent.height
        contentHeight: blocks.implicitHeight + 56
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}

        Column {
            id: blocks

            x: 28
            y: 24
            width: Math.min(780, document.width - 56)
            spacing: 32

            ResumeExpandedBlock {
                sectionId: "personal-info"
                iconName: "person"
                title: root.controller.personalInfoTitle
                editable: root.editable
                width: blocks.width
                onEdit: root.controller.editPersonalInfo(root.layout)

                ResumeExpandedPersonalInfo {
                    width: parent.width
                    controller: root.controller
                }
            }

            ResumeExpandedEntryBlock {
                sectionId: "experience"
                iconName: "work"
                title: root.controller.experienceTitle
                entries: root.controller.experience
                editable: root.editable
                width: blocks.width
                onEdit: root.controller.editExperience(root.layout)
            }

            ResumeExpandedEntryBlock {
                sectionId: "education"
                iconName: "school"
                title: root.controller.educationTitle
                entries: root.controller.education
                editable: root.editable
                width: blocks.width
                onEdit: root.controller.editEducation(root.layout)
            }

            ResumeExpandedEntryBlock {
                sectionId: "projects"
                iconName: "folder"
                title: root.controller.projectsTitle
                entries: root.controller.projects
                editable: root.editable
                width: blocks.width
                onEdit: root.controller.editProjects(root.layout)
            }

            Repeater {
                model: root.controller.customSections

                ResumeExpandedBlock {
                    id: custom

                    required property var modelData

                    sectionId: modelData.sectionId
                    iconName: "notes"
                    title: modelData.title
                    editable: root.editable
                    width: blocks.width
                    onEdit: root.controller.editCustomSection(root.layout, custom.modelData.index)

                    Text {
                        objectName: "resumeCustomContent"
                        width: parent.width
                        text: custom.modelData.content
                        font: Theme.scaled.font(15)
                        color: Theme.ink
                        lineHeight: 1.4
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
