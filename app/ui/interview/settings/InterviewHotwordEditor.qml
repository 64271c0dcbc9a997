import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The professional terms as plain text, one a line, with their counter, generation from the
// resume and saving. Every change of the text or the caret goes to the model.
ColumnLayout {
    id: root

    // The model goes before the editor when the page that shows it is left; the bindings
    // then read nothing rather than fail.
    required property InterviewHotwordEditorModel model
    readonly property bool editable: model !== null && !model.busy

    spacing: 10

    Connections {
        target: root.model

        function onTextReplaced(text) {
            field.text = text;
            field.cursorPosition = field.length;
        }
    }

    AppText {
        Layout.fillWidth: true
        //% "Prioritize company names, project names, and technical terms"
        text: qsTrId("hotword_editor_intro")
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true

        AppText {
            Layout.fillWidth: true
            color: Theme.mutedText
            //% "One term per line"
            text: qsTrId("hotword_editor_one_per_line")
        }
        AppText {
            objectName: "hotwordCounter"
            color: root.model?.tooManyTerms ? Theme.danger : Theme.mutedText
            text: root.model?.counterText ?? ""
        }
    }

    ScrollView {
        focus: true
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120

        T.TextArea {
            id: field

            objectName: "hotwordField"
            focus: true
            text: root.model?.openingText ?? ""
            enabled: root.editable
            leftPadding: 14
            rightPadding: 14
            topPadding: 12
            bottomPadding: 12
            wrapMode: TextEdit.Wrap
            font: Theme.scaled.font(15)
            color: Theme.ink
            selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            selectedTextColor: Theme.ink
            placeholderText: "GraphQL\nKubernetes\n字节跳动"
            Accessible.name: qsTrId("hotword_editor_one_per_line")
            // Tab leaves the field as it leaves every other one; a term never holds a tab.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            onTextChanged: root.model?.edit(text, cursorPosition)
            onCursorPositionChanged: root.model?.edit(text, cursorPosition)

            Text {
                x: field.leftPadding
                y: field.topPadding
                visible: field.length === 0 && !field.preeditText
                text: field.placeholderText
                font: field.font
                color: Theme.hint
                textFormat: Text.PlainText
            }

            background: Rectangle {
                radius: 8
                color: field.enabled ? Theme.surface : Theme.tileFill
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.ink : Theme.strongLine
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        //% "Up to 200 terms, 64 characters each. Saved terms improve speech recognition in future interviews."
        text: qsTrId("hotword_editor_limits")
        wrapMode: Text.Wrap
    }

    // The error when there is one, else the notice.
    Rectangle {
        id: message

        readonly property bool isError: root.model?.errorMessage.length > 0

        objectName: isError ? "hotwordError" : "hotwordNotice"
        Layout.fillWidth: true
        visible: isError || root.model?.notice.length > 0
        implicitHeight: messageRow.implicitHeight + 20
        radius: 8
        color: isError ? "#FEECEC" : "#E4F3EA"

        RowLayout {
            id: messageRow

            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            AppIcon {
                name: message.isError ? "error_outline" : "check_circle"
                color: message.isError ? Theme.danger : "#0A6E3A"
            }
            AppText {
                objectName: "hotwordMessage"
                Layout.fillWidth: true
                color: message.isError ? Theme.danger : "#0A6E3A"
                text: (message.isError ? root.model?.errorMessage : root.model?.notice) ?? ""
                wrapMode: Text.Wrap
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        AppButton {
            objectName: "hotwordGenerate"
            Layout.fillWidth: true
            variant: AppButtonVariant.Secondary
            iconName: "auto_awesome"
            loading: root.model?.generating ?? false
            enabled: root.editable
            //% "Generate from resume"
            text: qsTrId("hotword_editor_generate")
            onClicked: root.model.generate()
        }
        AppButton {
            objectName: "hotwordSave"
            Layout.fillWidth: true
            loading: root.model?.saving ?? false
            enabled: root.editable
            //% "Save"
            text: qsTrId("core_save")
            onClicked: root.model.save()
        }
    }
}
