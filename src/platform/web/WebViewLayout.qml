import Quillo.Platform

LockedWebView {
    required property WebView host

    frame: host
    onNewWindowRequested: request => host.followLink(request)
}
