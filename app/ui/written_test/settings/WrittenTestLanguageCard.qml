import QtQuick
import QtQuick.Layouts
import Vantoro

// Algorithm mode's programming language, in two columns; a choice is stored at once.
WrittenTestSettingsCard {
    id: root

    required property WrittenTestSettingsScreenModel model

    objectName: "writtenTestLanguageCard"
    //% "Programming Language"
    title: qsTrId("written_test_language_title")
    helpIconName: "code"
    // The same in both languages.
    helpText: "选择不同的编程语言将改变算法题的解题环境"

    AppText {
        Layout.fillWidth: true
        //% "More languages support are in development"
        text: qsTrId("written_test_language_hint")
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: root.model.languages

            delegate: WrittenTestChoiceTile {
                required property string modelData
                required property int index

                objectName: "writtenTestLanguage" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData
                showsCircle: false
                chosen: index === root.model.languageIndex
                onClicked: root.model.chooseLanguage(index)
            }
        }
    }
}
