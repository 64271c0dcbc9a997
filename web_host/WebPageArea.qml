import QtQuick
import QtWebEngine

// The page itself; every decision is the window's.
WebEngineView {
    id: view

    required property QtObject page

    webChannel: page.channel
    settings.errorPageEnabled: false
    onNavigationRequested: request => {
        if (!view.page.follows(request.url, request.isMainFrame))
            request.reject();
    }
    onNewWindowRequested: request => {
        if (view.page.followsNewWindow(request.requestedUrl, request.userInitiated))
            view.url = request.requestedUrl;
    }
    onLoadingChanged: loadingInfo => {
        if (loadingInfo.status === WebEngineView.LoadSucceededStatus)
            view.page.finishLoading(true, 0, 0);
        else if (loadingInfo.status === WebEngineView.LoadFailedStatus)
            view.page.finishLoading(false, loadingInfo.errorDomain, loadingInfo.errorCode);
    }
    // A page with a bridge reaches it through Qt's web channel script.
    Component.onCompleted: {
        if (view.page.hasBridge)
            userScripts.collection = [{
                    "name": "qwebchannel",
                    "sourceUrl": "qrc:///qtwebchannel/qwebchannel.js",
                    "injectionPoint": WebEngineScript.DocumentCreation,
                    "worldId": WebEngineScript.MainWorld
                }];
    }

    Connections {
        function onHtmlLoadRequested(html) {
            view.loadHtml(html);
        }

        function onAddressLoadRequested(address) {
            view.url = address;
        }

        function onReloadRequested() {
            view.reload();
        }

        target: view.page
    }
}
