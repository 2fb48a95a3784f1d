#pragma once

#include "publishing/Publishing.h"
#include "sample/art/Canvas.h"

#include <variant>

/// What the editors of a magazine hand in: words and drawings, with nothing said of where they go on the
/// page.
namespace quillo::sample {

using publishing::Position;
using Recording = std::function<publishing::Samples()>;

struct Picture {
    QString subject;
    QString description;
    Drawing drawing;
};

struct Fact {
    QString value;
    QString label;
};

/// The scene fills the spread, under its title, with a stamp to collect.
struct Opener {
    QColor titleColor = Qt::white;
    Recording music;
};

/// The scene fills the right page, beside the text and a picture to collect.
struct Story {
    Picture inset;
    Recording recording; ///< Played by a switch beside the inset.
};

/// Four pictures to collect, each with its text.
struct Gallery {
    QList<Picture> pictures;
};

/// Pictures that follow each other by themselves.
struct Slideshow {
    QList<Drawing> slides;
};

/// Pictures among which buttons choose.
struct Choice {
    QList<Picture> options;
};

/// The scene, moving.
struct Film {
    publishing::ClipFormat format;
    std::function<publishing::Samples(double seconds)> soundTrack;
};

struct Animation {
    std::function<QByteArray()> make;
};

/// One spread.
struct Article {
    QString kicker;
    QString title;
    QString summary;
    QString body; ///< One paragraph a line.
    QList<Fact> facts;
    QString caption;
    std::optional<Position> position;
    Drawing scene;
    std::variant<Opener, Story, Gallery, Slideshow, Choice, Film, Animation> form;
};

struct Section {
    QString subject;
    QString brief;
    QList<Article> articles;
};

struct Issue {
    QString id;
    QString name; ///< Two characters.
    QString latinName;
    QString theme;
    QString motto; ///< Two short lines.
    qint64 date = 0;
    QColor accent;
    QColor deep;
    QColor mastheadColor = Qt::white;
    Drawing cover;
    Drawing frontispiece; ///< Faces the contents. An issue without one has no contents.
    QList<Section> sections;
    QStringList furtherReading; ///< The ids of two other issues.
};

} // namespace quillo::sample
