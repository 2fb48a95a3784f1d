import Quillo.Platform

LockedWebView {
    required property AnimationPlayer host

    frame: host
    backgroundColor: "transparent"
    settings.errorPageEnabled: false
    settings.javascriptCanOpenWindows: false
    settings.localStorageEnabled: false
    settings.playbackRequiresUserGesture: false
    settings.showScrollBars: false
    settings.webGLEnabled: false

    onTitleChanged: host.report(title)
    onRenderProcessTerminated: host.report("failed")
}
