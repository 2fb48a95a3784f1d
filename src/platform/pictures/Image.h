#pragma once

#include "core/HttpRequest.h"
#include "pictures/Picture.h"

namespace quillo {

/// A picture loaded from a file or from the web. Loading reads only the header, so it is cheap; each load
/// ends, from the event loop, in COMPLETE or an IOErrorEvent, unless another load or close() comes first. A
/// picture that turns out not to decode once it is wanted goes, with an IOErrorEvent, as though the file had
/// been unreadable from the start, even after COMPLETE.
class Image : public quillo::Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentImage)
    Q_PROPERTY(QString source READ source WRITE load NOTIFY sourceChanged)

public:
    static constexpr EventType COMPLETE = "complete";

    using Picture::Picture;

    const QString& source() const { return _source; }
    /// Takes a local-file address (see localPath()) or one that begins with "http://". The empty address
    /// fails. The previous picture goes at once.
    void load(const QString& address);
    /// Ends a load in progress without a report.
    void close();

signals:
    void sourceChanged();

protected:
    void reportUnreadable() override;

private:
    void finish(PictureSourcePtr picture);

    QString _source;
    QPointer<QObject> _load;
};

} // namespace quillo
