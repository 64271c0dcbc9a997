import QtQuick
import QtQuick.Layouts
import Vantoro

// Under the questions' header while new questions arrived below where the user reads.
AppButton {
    objectName: "questionsFollowTailNotice"
    Layout.fillWidth: true
    Layout.bottomMargin: 10
    dense: true
    variant: AppButtonVariant.Secondary
    iconName: "arrow_downward"
    text: "有新问题，回到底部"
}
