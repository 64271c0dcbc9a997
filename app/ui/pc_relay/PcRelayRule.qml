import QtQuick
import QtQuick.Layouts
import Vantoro

// A full-width hairline between the screen's sections.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
