import QtQuick
import QtQuick.Controls
import Vantoro

// Shows one of the router's stacks and follows its changes: the root stack in the root
// view, a shell's own stack inside the shell's frame.
StackView {
    id: root

    required property RouteStack routeStack
    // Off, every change shows at once.
    property bool animated: true

    function operation(page, transition) {
        return root.animated && page.animated ? transition : StackView.Immediate
    }

    function showPage(page, item) {
        page.attach(item)
    }

    // The bottom `kept` pages are already shown; what is above them is replaced.
    function follow(kept) {
        // A shell's stack goes before its frame has left the screen.
        if (!root.routeStack)
            return
        let index = kept
        if (root.depth > kept) {
            if (index < root.routeStack.count) {
                const page = root.routeStack.page(index++)
                showPage(page, root.replace(root.get(kept), page.source, page.initialProperties(),
                                            operation(page, StackView.ReplaceTransition)))
            } else if (kept === 0) {
                root.clear()
            } else {
                root.pop(root.get(kept - 1), root.animated ? StackView.PopTransition : StackView.Immediate)
            }
        }
        for (; index < root.routeStack.count; ++index) {
            const page = root.routeStack.page(index)
            showPage(page, root.push(page.source, page.initialProperties(),
                                     operation(page, StackView.PushTransition)))
        }
    }

    Component.onCompleted: follow(0)

    Connections {
        target: root.routeStack

        function onChanged(kept) {
            root.follow(kept)
        }
    }
}
