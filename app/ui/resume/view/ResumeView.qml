import QtQuick
import Vantoro

// One resume drawn section by section, filling its parent and scrolling itself. The embedding
// screen keeps one instance and changes only `layout`: the edited copy lives in `controller`
// and survives the switch.
Item {
    id: root

    required property ResumeViewController controller
    property int layout: ResumeViewLayout.Compact

    // Scrolls the expanded document to a section of `controller.sections`; does nothing on the
    // compact layout or for a section that is not drawn.
    function scrollToSection(sectionId) {
        if (loader.item && root.layout === ResumeViewLayout.Expanded)
            loader.item.scrollToSection(sectionId);
    }

    anchors.fill: parent

    Loader {
        id: loader

        anchors.fill: parent
        sourceComponent: root.layout === ResumeViewLayout.Expanded ? expanded : compact
    }

    Component {
        id: compact

        ResumeCompactView {
            controller: root.controller
        }
    }

    Component {
        id: expanded

        ResumeExpandedView {
            controller: root.controller
        }
    }
}
