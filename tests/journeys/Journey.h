#pragma once

#include "application/QuilloM_ZEL.h"
#include "display/DisplayTree.h"
#include "publishing/Publishing.h"
#include "support/RunningService.h"
#include "support/StageTest.h"

namespace quillo::test {

/// The whole application on the stage, against a service over HTTP, used as a reader would: controls are
/// found by the names that they give a screen reader, and count only if the pointer can reach them.
class Journey : public StageTest {
protected:
    Journey();

    /// Publishes `bookcase` and starts the reader. Returns once the shelf, or a failure, is on show.
    void start();
    /// Ends the reader and starts it again on the same private folder, without publishing.
    void restart();
    Quillo& shell() { return _application->shell(); }

    /// Lets time pass until no prompt is waiting for anything and all that moves has come to rest.
    void settle();
    /// The text of the open prompt; empty if there is none.
    QString prompt();
    /// The captions of its buttons, from left to right.
    QStringList promptButtons();

    /// The button of that name that a click would reach, or null.
    static QQuickItem* button(const QString& name);
    /// Clicks that button.
    static void push(const QString& name);
    /// Clicks it and settles.
    void choose(const QString& name);
    /// The same for a button of the header, whose bar is brought down first.
    void chooseFromMenu(const QString& name);
    /// Presses the key and settles.
    void hit(Qt::Key key);

    /// The id of the book in the middle of the shelf.
    QString shelfBook();
    /// Moves the shelf to a book, and opens it by its cover or, if need be, by downloading it.
    void openBook(const QString& id);
    /// The open book's id and the index of its spread, as "1:0"; empty if no book is on show.
    QString place();
    /// Where an item of the open spread is on the stage.
    QPointF centreOfItem(const publishing::Item& item);

    // The items on the first spread of book 1.
    const publishing::Item picture{.box = {100, 60, 200, 150},
                                   .file = "green.png",
                                   .subject = "藍鵲",
                                   .collectable = true,
                                   .doubleClickable = true};
    const publishing::Item linkToBook2{
        .box = {100, 300, 100, 60}, .file = "green.png", .jump = {{.spread = "2", .book = "2"}}};
    const publishing::Item linkToNoBook{
        .box = {250, 300, 100, 60}, .file = "green.png", .jump = {{.spread = "1", .book = "9"}}};
    RunningService service{"/info.html"};
    const publishing::Item linkToWeb{
        .box = {500, 300, 100, 60}, .file = "green.png", .link = service.rootUrl() + "/page.html"};

    /// Book 1 has four spreads in two topics and book 2 has two; the last category is empty. Change it before
    /// start().
    publishing::Bookcase bookcase;

private:
    void launch();

    std::unique_ptr<QuilloM_ZEL> _application;
};

} // namespace quillo::test
