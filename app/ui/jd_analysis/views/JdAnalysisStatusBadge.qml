import QtQuick
import Vantoro

// An analysis's status word in its tone.
AppBadge {
    property string statusLabel
    property int statusTone: AppBadgeTone.Neutral

    objectName: "jdAnalysisStatusBadge"
    text: statusLabel
    tone: statusTone
}
