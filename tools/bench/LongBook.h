#pragma once

#include "Rezi.h"
#include "publishing/Publication.h"

namespace quillo::bench {

/// Fills the book model with an installed book, as the shell does before it makes a view.
void selectBook(const publishing::Book& book);

/// A book in the private folder whose every spread has two photographs of its own and a text. The
/// photographs, at their full size, are its thumbnails too.
class LongBook {
public:
    explicit LongBook(int spreads);

    void select() const { selectBook(_book); }
    /// The time to decode the two photographs of one spread, in milliseconds.
    double decodingTime() const;

private:
    publishing::Book _book;
    QString _folder;
};

/// A view of the selected book that fills the stage. Making one waits until it is ready.
class OpenBook : public QObject {
public:
    OpenBook();
    ~OpenBook() override;

    Rezi& view() { return _view; }
    /// Turns that many pages, backwards if negative, as somebody who keeps pressing a key does.
    void leafThrough(int pages);
    void jumpTo(int index);
    /// Whether all that was asked for has been turned and has landed.
    bool hasLanded() const { return _landed; }

private:
    Rezi _view{BookDataModel::getInstance()};
    bool _landed = true;
};

} // namespace quillo::bench
