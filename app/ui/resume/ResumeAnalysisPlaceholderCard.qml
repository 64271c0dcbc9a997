import QtQuick
import Vantoro

// Names an analysis view that is not part of the app yet, where that view will be.
AppCard {
    id: card

    property string screenName

    AppText {
        objectName: "resumeAnalysisPlaceholderName"
        width: card.availableWidth
        text: card.screenName
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
