import QtWebEngine
import Quillo.Platform

// Downloads and new windows need no refusal here: they happen only when a handler accepts them.
WebEngineView {
    id: view

    required property WebFrame frame

    profile: frame.profile as WebEngineProfile
    settings.localContentCanAccessFileUrls: false
    settings.navigateOnDropEnabled: false
    settings.pdfViewerEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    settings.webRTCPublicInterfacesOnly: true

    onNavigationRequested: request => frame.decideNavigation(request)
    onFeaturePermissionRequested: (origin, feature) => view.grantFeaturePermission(origin, feature, false)
    onAuthenticationDialogRequested: request => frame.dismiss(request)
    onColorDialogRequested: request => frame.dismiss(request)
    onFileDialogRequested: request => frame.dismiss(request)
    onJavaScriptDialogRequested: request => frame.dismiss(request)
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onTouchSelectionMenuRequested: request => request.accepted = true
    // What a page logs is not ours to print.
    onJavaScriptConsoleMessage: {}
}
