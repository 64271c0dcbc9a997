import QtQuick
import Vantoro

// Builds the expanded variant in expanded windows and the compact one otherwise, and
// swaps them in place when the window crosses the boundary.
Loader {
    property Component compact
    property Component expanded

    sourceComponent: AppLayout.usesExpandedContent ? expanded : compact
}
