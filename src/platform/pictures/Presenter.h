#pragma once

#include <QQuickWindow>
#include <QSet>

namespace quillo {

class Picture;

/// Just before each frame, gives the pictures that are in sight their pixels and takes them from the rest.
/// Whatever brings a picture into sight or changes its size on screen causes a frame, so nothing else needs
/// watching. It also tells the pictures on the stage when what they show turns out not to decode.
class Presenter : public QObject {
public:
    enum class Wait {
        UntilNoneIsBlank, ///< A picture that is there at another size stands in until it has been made again.
        UntilSharp,
    };

    static Presenter& instance();

    void attach(QQuickWindow* window);
    void add(Picture* picture) { _pictures.insert(picture); }
    void remove(Picture* picture) { _pictures.remove(picture); }

    void present(Wait wait);

private:
    Presenter();

    void tellUnreadable(const QString& key);

    QSet<Picture*> _pictures;
};

} // namespace quillo
