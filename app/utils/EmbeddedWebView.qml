import QtWebEngine
import Vantoro

// The embedded view of a site page; leaving the site is the view model's decision.
WebEngineView {
    id: view

    property WebViewScreenModel viewModel

    objectName: "embeddedWebView"
    url: viewModel ? viewModel.address : ""
    onNavigationRequested: request => {
        if (!viewModel.acceptNavigation(request.url, request.isMainFrame))
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    onNewWindowRequested: request => {
        if (viewModel.acceptNavigation(request.requestedUrl, true))
            view.url = request.requestedUrl;
    }
}
