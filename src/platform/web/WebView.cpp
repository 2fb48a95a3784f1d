/*
 * Shows pages by http and https, and falls back on an empty one. Addresses from load() and from
 * new-window requests pass isWebPage() before they reach navigate(), and allows() judges what the
 * view itself then asks for.
 */
#include "web/WebView.h"

#include <QWebEngineNewWindowRequest>

namespace quillo {

namespace {

bool isWebPage(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

WebView::WebView(QQuickItem* parent)
    : WebFrame(parent)
{
    loadLayout("Quillo/Platform/web/WebViewLayout");
}

void WebView::load(const QString& address)
{
    // An address without its scheme is no web page here, and shows the empty one.
    const QUrl url(address.trimmed());
    navigate(isWebPage(url) ? url : QUrl("about:blank"));
}

void WebView::followLink(QObject* request)
{
    const auto* window = qobject_cast<QWebEngineNewWindowRequest*>(request);
    if (window->isUserInitiated() && isWebPage(window->requestedUrl()))
        navigate(window->requestedUrl());
}

// Must accept about:blank, which load() falls back on.
bool WebView::allows(const QUrl& url, Purpose purpose) const
{
    // A page's own parts may be embedded in it, or come over a socket.
    static const QStringList partSchemes{"blob", "data", "ws", "wss"};
    return isWebPage(url) || url == QUrl("about:blank") || url == QUrl("about:srcdoc") ||
           (purpose == Purpose::Resource && partSchemes.contains(url.scheme()));
}

} // namespace quillo
