#pragma once

#include "publishing/FileContent.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSize>

#include <optional>

/// What a publisher puts together, as plain structs for designated initialisers:
///
///     const Book book{
///         .spreads = {{.left = "red.png", .right = "red.png"},
///                     {.items = {{.kind = "text", .box = {10, 10, 200, 80}, .html = "<b>你好</b>"}}}},
///         .files = {{"red.png", solidPicture(Qt::red)}},
///     };
///     publish({.books = {book}}, serviceFolder);
///
/// File names are relative to the book's folder. Naming a file does not make it: only Book::files are
/// published, so a missing file is as easy to have as a present one.
namespace quillo::publishing {

/// Elements written in place of, or beside, those that a struct gives: {{"alpha", "abc"}}. A null text leaves
/// the element out.
using Overrides = QMap<QString, QString>;
using Files = QMap<QString, FileContent>;

/// A place that the geographic search finds.
struct Position {
    double latitude = 0;
    double longitude = 0;
};

struct Jump {
    QString spread;
    QString book = "0"; ///< "0" is the book itself.
};

/// A click that switches a "states" item of the same spread.
struct StateSwitch {
    QString item;
    QString state;
};

struct State {
    QString image;
    QString id; ///< Its number in the item, from 1, unless given.
};

struct Item {
    QString kind = "image"; ///< "image", "text", "sound", "video", "swf" or "states".
    QString id;             ///< Unless given, the spread's id and two digits for its number: "301".
    QRectF box{0, 0, 100, 100};
    std::optional<int> depth; ///< Its number on the spread, from 1, unless given.
    QString file;
    QString preview;
    QString subject;
    QString description;
    QString html; ///< The description, escaped, unless given.
    double alpha = 100;
    QString background;
    QString borderColor;
    double borderWidth = 0;
    bool collectable = false;
    bool doubleClickable = false;
    bool autoPlay = false;
    double interval = 0; ///< Seconds between states.
    QList<State> states;
    QString link;
    std::optional<Jump> jump;
    std::optional<StateSwitch> switches;
    std::optional<Position> position;
    Overrides overrides;
};

struct Spread {
    QString id; ///< Its number in the book, from 1, unless given.
    QString topic = "0";
    QString titleLeft;
    QString titleRight;
    QString left;
    QString right;
    QString thumbnailLeft;
    QString thumbnailRight;
    QString preview;
    QString sound;
    int soundRepeats = 0;
    std::optional<Position> position;
    QList<Item> items;
    Overrides overrides;
};

struct Topic {
    QString id; ///< Its number in the book, from 1, unless given.
    QString subject;
    QString brief;
};

struct Book {
    QString id = "1";
    QString name = "Book";
    QString description;
    qint64 date = 20240101;
    QSize size{800, 600}; ///< Of a whole spread.
    QString cover;
    QString backCover;
    QString defaultBackground;
    QString indexSpread;
    QList<Topic> topics;
    QList<Spread> spreads;
    Files files;
    FileContent shelfCover; ///< Shown in the bookcase. Unless given, the cover, or else a plain picture.
    QString message;        ///< The service's reason for refusing the book.
    Overrides overrides;    ///< For the "book" element of index.xml.
    Overrides listing;      ///< For the book's entry in bookCase.xml.

    QString pubDbid() const { return "pub" + id; }
    QString directory() const { return listing.value("directory", "book" + id); }
    /// Relative to the bookcase folder.
    QString shelfCoverFile() const { return "bookCover/" + id + (cover.endsWith(".jpg") ? ".jpg" : ".png"); }
};

struct Category {
    QString name;
    QStringList books; ///< Their ids.
};

struct Bookcase {
    QString id = "sample";
    QString name = "Bookcase";
    qint64 date = 20240101;
    QList<Category> categories; ///< Unless given, one that holds every book.
    QList<Book> books;
    Overrides overrides;

    QString pubDbid() const { return "pub" + id; }
};

} // namespace quillo::publishing
