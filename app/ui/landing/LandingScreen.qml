import QtQuick
import Vantoro

// The first page a signed-out user sees: the product, and Start, which leads to sign-in
// once the terms are accepted. Narrow in compact windows, wide otherwise; both share the
// page's state, so a resize keeps the box as it was.
Rectangle {
    id: root

    required property LandingScreenState viewModel
    readonly property bool compact: AppLayout.size === AppLayoutSize.Compact

    color: compact ? Theme.surface : Theme.pageBackground

    LandingContent {
        id: landingContent
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.compact ? narrow : wide
    }

    Component {
        id: narrow

        NarrowLandingView {
            viewModel: root.viewModel
            content: landingContent
        }
    }

    Component {
        id: wide

        ExpandedLandingView {
            viewModel: root.viewModel
            content: landingContent
        }
    }

    AgreementModal {
        id: sheet

        objectName: "agreementModal"
        documents: root.viewModel.documents
        onConfirmed: root.viewModel.handleAgreementConfirm()
        onCancelled: root.viewModel.closeAgreementModal()
    }

    Connections {
        function onAgreementSheetRequested() {
            sheet.open();
        }

        function onAgreementSheetCloseRequested() {
            sheet.close();
        }

        target: root.viewModel
    }
}
