#pragma once

#include "Page.h"
#include "Rezi.h"
#include "events/PageEvent.h"
#include "publishing/FixturePictures.h"
#include "publishing/Publication.h"
#include "support/StageTest.h"

namespace quillo::test {

/// A test on a real book view. The book is 600 by 400 and stands at (100, 0), unscaled, on a black stage.
class BookTest : public StageTest {
protected:
    static constexpr EventType ready = PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE;
    static constexpr EventType flipping = PageEvent::PAGE_FLIPPING;
    static constexpr EventType onCover = PageEvent::TURN_PAGE_COVER;
    static constexpr EventType onBackCover = PageEvent::TURN_PAGE_BACKCOVER;
    static constexpr EventType onSpread = PageEvent::TURN_PAGE_NORMAL;

    /// The colour of each half of colouredBook(), by the index of its spread.
    static QColor leftOf(int index);
    static QColor rightOf(int index);
    /// A book with that many spreads between its covers, whose ids are their indices.
    static publishing::Book colouredBook(int spreads = 4);

    /// Makes the view and puts it on the stage.
    void place(const publishing::Book& book);
    /// The same, and waits until it is ready.
    void open(const publishing::Book& book = colouredBook());
    /// Jumps, lets everything load, and forgets the events.
    void goTo(int index);

    /// The stage's position for a point of the book.
    QPointF at(qreal x, qreal y = 380) const { return view->mapToScene({x, y}); }
    /// Holds a press on an edge until its leaf lifts.
    void liftLeaf(qreal x);
    /// Moves the pointer to where a lifted leaf takes this angle.
    void dragTo(qreal angle);

    /// The indices of the spreads that are on the stage.
    std::vector<int> spreadsOnStage() const;
    /// That the view rests on this spread of colouredBook(), alone and in full sight.
    void expectAtRestOn(int index);

    std::unique_ptr<Rezi> view;
    EventLog events;
};

} // namespace quillo::test
