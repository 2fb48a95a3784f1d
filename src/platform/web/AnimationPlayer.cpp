/*
 * Runs an animation in a web page whose parts are all served from this process under one scheme.
 * The constructor installs the handler and then opens the page, which fetches the player's files
 * and the animation through it. The page's status comes back through report() and goes out as an
 * event, while allows() settles what the view may open or fetch.
 */
#include "web/AnimationPlayer.h"

#include "core/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

namespace quillo {

namespace {

QUrl playerPage()
{
    return QUrl(QLatin1String(WebFrame::PLAYER_SCHEME) + "://player/player.html");
}

// Beside the program in a build folder, among its data once installed.
QString playerFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/animation-player";
    return QFileInfo::exists(beside)
               ? beside
               : QCoreApplication::applicationDirPath() + "/../share/quillo/animation-player";
}

// Each player has a handler of its own on its own profile, so the one name animation.swf stands
// for different bytes in each.
class PlayerFiles : public QWebEngineUrlSchemeHandler {
public:
    PlayerFiles(QByteArray animation, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent)
        , _animation(std::move(animation))
    {
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        // Also the list of what can be served: a file with another suffix is answered as not
        // found, even if it exists.
        static const QHash<QString, QByteArray> types{{"html", "text/html"},
                                                      {"js", "text/javascript"},
                                                      {"wasm", "application/wasm"},
                                                      {"swf", "application/octet-stream"}};
        const QString name = job->requestUrl().fileName();
        const QByteArray type = types.value(QFileInfo(name).suffix());
        // The job owns the device, which must stay alive until the engine has read it and then
        // goes with the job.
        QIODevice* content = contentOf(name, job);
        if (!type.isEmpty() && content->open(QIODevice::ReadOnly))
            job->reply(type, content);
        else
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    }

private:
    QIODevice* contentOf(const QString& name, QObject* owner) const
    {
        if (name == QLatin1String("animation.swf")) {
            auto* buffer = new QBuffer(owner);
            buffer->setData(_animation);
            return buffer;
        }
        const QString folder =
            name.startsWith(QLatin1String("player.")) ? ":/qml/Quillo/Platform/web" : playerFolder();
        // Where confinedPath() yields no path, the folder itself is taken; a folder cannot be
        // opened as a file, so the request fails.
        return new QFile(confinedPath(folder, name).value_or(folder), owner);
    }

    QByteArray _animation;
};

} // namespace

AnimationPlayer::AnimationPlayer(const QByteArray& animation)
{
    profile()->installUrlSchemeHandler(PLAYER_SCHEME, new PlayerFiles(animation, profile()));
    // The layout must be there before navigate(), which sets a property on it.
    loadLayout("Quillo/Platform/web/AnimationPlayerLayout");
    navigate(playerPage());
}

void AnimationPlayer::report(const QString& status)
{
    // Later, as a listener may delete the view, which is calling.
    for (const EventType type : {LOADED, FAILED}) {
        // Any other title is ignored. With `this` as context, a queued event is dropped if the
        // player is deleted first.
        if (status == QLatin1String(type.data()))
            QMetaObject::invokeMethod(
                this, [this, type] { dispatchEvent(this, Event(type)); }, Qt::QueuedConnection);
    }
}

// Navigation must match the page's address exactly, while a resource needs only the same scheme
// and host. So animation.swf can be fetched by the page but not opened in its place.
bool AnimationPlayer::allows(const QUrl& url, Purpose purpose) const
{
    const QUrl page = playerPage();
    return purpose == Purpose::Navigation ? url == page
                                          : url.scheme() == page.scheme() && url.host() == page.host();
}

} // namespace quillo
