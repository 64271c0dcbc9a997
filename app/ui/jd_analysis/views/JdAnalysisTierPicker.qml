import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The analysis tier as a labelled drop-down; nothing while the service offers no tier.
ColumnLayout {
    id: root

    required property JdAnalysisFormPresenter form

    objectName: "jdAnalysisTierPicker"
    visible: form.tiers.count > 0
    spacing: 6

    AppText {
        Layout.fillWidth: true
        //% "Analysis tier"
        text: qsTrId("jd_analysis_screen_tier_label")
        textStyle: AppTextStyle.LabelLarge
        color: Theme.ink
    }

    ComboBox {
        id: box

        objectName: "jdAnalysisTierBox"
        Layout.fillWidth: true
        implicitHeight: 48
        model: root.form.tiers
        textRole: "label"
        valueRole: "tierId"
        currentIndex: root.form.selectedTierIndex
        focusPolicy: Qt.StrongFocus
        font: Theme.scaled.font(16)
        Accessible.name: qsTrId("jd_analysis_screen_tier_label")
        onActivated: index => root.form.chooseTier(index)

        background: Rectangle {
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: box.activeFocus ? Theme.accent : Theme.line

            FocusRing {
                shown: box.visualFocus
                controlRadius: 8
            }
        }

        contentItem: AppText {
            leftPadding: 14
            rightPadding: box.indicator.width + 8
            verticalAlignment: Text.AlignVCenter
            text: box.displayText
            font: box.font
            color: Theme.ink
            elide: Text.ElideRight
        }
    }
}
