#include "web/WebFrame.h"

#include <QLoggingCategory>
#include <QQuickWebEngineProfile>
#include <QWebEngineNavigationRequest>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlScheme>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace quillo {

class WebFrame::Gate : public QWebEngineUrlRequestInterceptor {
public:
    explicit Gate(WebFrame* frame)
        : QWebEngineUrlRequestInterceptor(frame->profile())
        , _frame(frame)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        // The profile outlives its frame by a moment.
        const auto* frame = qobject_cast<WebFrame*>(_frame);
        if (!frame || !frame->allows(request.requestUrl(), Purpose::Resource))
            request.block(true);
    }

private:
    QPointer<QObject> _frame;
};

void WebFrame::prepareEngine()
{
#ifdef Q_OS_UNIX
    // The engine refuses to start its sandbox for root, and then to run at all.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // Else it prints its whole configuration when it starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    QWebEngineUrlScheme scheme(PLAYER_SCHEME);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    QtWebEngineQuick::initialize();
}

// As a QObject child, the profile is deleted after the view that uses it.
WebFrame::WebFrame(QQuickItem* parent)
    : LayoutHost(parent)
    , _profile(new QQuickWebEngineProfile(this))
{
    _profile->setOffTheRecord(true);
    _profile->setUrlRequestInterceptor(new Gate(this));
}

QUrl WebFrame::url() const
{
    return layout()->property("url").toUrl();
}

void WebFrame::decideNavigation(QObject* request) const
{
    auto* navigation = qobject_cast<QWebEngineNavigationRequest*>(request);
    if (allows(navigation->url(), Purpose::Navigation))
        navigation->accept();
    else
        navigation->reject();
}

void WebFrame::dismiss(QObject* request)
{
    // Accepting the request keeps the engine from showing a dialog of its own.
    request->setProperty("accepted", true);
    QMetaObject::invokeMethod(request, "dialogReject");
}

void WebFrame::navigate(const QUrl& url)
{
    layout()->setProperty("url", url);
}

QObject* WebFrame::profileObject() const
{
    return _profile;
}

} // namespace quillo
