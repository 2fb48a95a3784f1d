#pragma once

#include "bookCase/BookCaseBox.h"
#include "events/BookCaseServiceEvent.h"
#include "events/BookCatEvent.h"
#include "events/BookEvent.h"
#include "publishing/Publishing.h"
#include "settings/Settings.h"
#include "support/StageTest.h"

namespace quillo::test {

/// The bookcase screen over a stored bookcase, on a stage as large as the shelf's canvas.
class BookCaseTest : public StageTest {
protected:
    static constexpr EventType chosen = BookCatEvent::CATEGORY_CHANGED;
    static constexpr EventType settled = BookCatEvent::BOOK_COVER_LOAD_COMPLETE;
    static constexpr Duration switchTime = 800ms;
    static constexpr QColor floorColor{31, 31, 31};

    BookCaseTest()
    {
        resizeStage(1280, 800);
        stage()->window()->setColor(floorColor);
    }

    /// Books with the ids "1" to `count`.
    static QList<publishing::Book> books(int count)
    {
        QList<publishing::Book> list;
        for (int id = 1; id <= count; ++id)
            list.append(
                {.id = QString::number(id), .shelfCover = publishing::solidPicture(Qt::red, {50, 65})});
        return list;
    }

    /// Loads what is stored or served, and puts the screen on the stage as the shell does.
    void load()
    {
        const EventLog loaded(&box, {BookCaseServiceEvent::ALL_COMPLETE});
        box.load();
        ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));
        addChild(stage(), &box);
    }

    /// Stores the bookcase, and returns once its first category has come to rest.
    void show(const publishing::Bookcase& bookcase)
    {
        publishing::installBookcase(bookcase, Settings::getInstance().bookCaseDir());
        load();
        ASSERT_TRUE(advanceUntil([this] { return log.types().size() == 2; }));
        EXPECT_THAT(log.take(), testing::ElementsAre(chosen, settled));
    }

    CoverFlow& shelf() const { return *box.bookCoverFlow(); }
    QString currentBook() const { return shelf().currentCover()->bookDbid(); }
    CategoryButton* tab(size_t index) { return box.categoryBar()->arrButton().at(index).get(); }

    BookCaseBox box;
    EventLog log{&box,
                 {chosen, settled, BookEvent::VIEW_BOOK, BookEvent::DOWNLOAD_BOOK,
                  BookEvent::RE_DOWNLOAD_BOOK, BookEvent::CLEAR_BOOK}};
};

} // namespace quillo::test
