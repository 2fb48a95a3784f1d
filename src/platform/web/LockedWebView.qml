import QtWebEngine
import Quillo.Platform

// Downloads and new windows need no refusal here: they happen only when a handler accepts them.
WebEngineView {
    id: view

    required property WebFrame frame

    // Accepting a request keeps the engine from showing a dialog of its own.
    function dismiss(request) { request.accepted = true; request.dialogReject() }

    profile: frame.profile as WebEngineProfile
    settings.localContentCanAccessFileUrls: false
    settings.navigateOnDropEnabled: false
    settings.pdfViewerEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    settings.webRTCPublicInterfacesOnly: true

    onNavigationRequested: request => frame.decideNavigation(request)
    onFeaturePermissionRequested: (origin, feature) => view.grantFeaturePermission(origin, feature, false)
    onAuthenticationDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)
    onJavaScriptDialogRequested: request => dismiss(request)
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    // What a page logs is not ours to print.
    onJavaScriptConsoleMessage: {}
}
