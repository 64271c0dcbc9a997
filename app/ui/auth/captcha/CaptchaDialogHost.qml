import QtQuick
import Vantoro

// Shows the captcha dialog whenever the flow has one open. Each screen that asks for a
// captcha proof holds one.
Item {
    id: root

    required property CaptchaProofFlow flow
    property CaptchaDialog dialog: null

    function sync() {
        if (dialog) {
            const shown = dialog;
            dialog = null;
            shown.close();
            shown.destroy();
        }
        if (flow.dialogModel) {
            dialog = dialogComponent.createObject(root, {
                    "viewModel": flow.dialogModel
                });
            dialog.open();
        }
    }

    Component.onCompleted: sync()

    Connections {
        function onDialogModelChanged() {
            root.sync();
        }

        target: root.flow
    }

    Component {
        id: dialogComponent

        CaptchaDialog {
            onClosed: root.flow.dialogClosed()
        }
    }
}
