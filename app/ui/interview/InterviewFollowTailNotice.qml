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
    // Smaller than a button's label, so it fits the panel's width at every text size.
    labelFont: Theme.scaled.font(14, Font.Medium)
    text: "有新问题，回到底部"
}
