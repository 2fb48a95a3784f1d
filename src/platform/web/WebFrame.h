#pragma once

#include "controls/LayoutHost.h"

#include <QUrl>

class QQuickWebEngineProfile;

namespace quillo {

/// A view of the web engine that is locked down: a profile of its own that stores nothing, and no dialog,
/// download, window or permission. A subclass says which addresses it may go to. The engine starts with the
/// first frame that is made, and a frame's renderer ends with it.
class WebFrame : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QObject* profile READ profileObject CONSTANT)

public:
    /// The scheme that animations are served from.
    static constexpr const char* PLAYER_SCHEME = "quillo-player";

    /// What the engine needs settled before the QGuiApplication is made.
    static void prepareEngine();

    explicit WebFrame(QQuickItem* parent = nullptr);

    /// The address on show.
    QUrl url() const;

    /// Takes the view's navigation requests.
    Q_INVOKABLE void decideNavigation(QObject* request) const;
    /// Takes the view's requests for a dialog, and cancels them.
    Q_INVOKABLE static void dismiss(QObject* request);

protected:
    enum class Purpose { Navigation, Resource };

    virtual bool allows(const QUrl& url, Purpose purpose) const = 0;

    QQuickWebEngineProfile* profile() const { return _profile; }
    void navigate(const QUrl& url);

private:
    class Gate;

    QObject* profileObject() const;

    QQuickWebEngineProfile* _profile;
};

} // namespace quillo
