#pragma once

#include "BookInfoBoard.h"
#include "IRezi.h"
#include "Lookahead.h"
#include "SensingArea.h"
#include "core/Clock.h"
#include "display/Mask.h"
#include "models/BookDataModel.h"
#include "pictures/Shape.h"

namespace quillo {

class BookPageEvent;

/// The part of a book view that knows the book but not how its pages turn. On first reaching the stage it
/// makes the spreads and stacks them in a masked box over the information board; it sends
/// PAGE_SNAPSHOT_LOAD_COMPLETE once they are ready, follows links within the book, and sends on those that
/// lead into another (JUMP_TO_BOOK_PAGE). Everything in it is laid out in book units.
class SuperRezi : public Node, public IRezi {
public:
    static constexpr quint32 FLIP_NONE = 0;
    static constexpr quint32 FLIP_R2L = 1; ///< Forward: a right page goes over to the left.
    static constexpr quint32 FLIP_L2R = 2;

    // Kept here by the owner from one view to the next: the page to open, and where the link to it was. 0 is
    // none.
    static inline quint32 jumpPageDBID = 0;
    static inline quint32 sourceBookDBID = 0;
    static inline quint32 sourcePageDBID = 0;

    /// How long one leaf takes to turn.
    static constexpr Duration flipSpeed = 500ms;

    ~SuperRezi() override;

    void jumpToPageDBID(const QString& pageDBID) final;
    void nextPage() override { jumpToPage(_pageIndex + 1); }
    void prevPage() override { jumpToPage(_pageIndex - 1); }
    void nextTopic() override { goToTopic(&BookDataModel::getNextTopicPageDBID); }
    void prevTopic() override { goToTopic(&BookDataModel::getPrevTopicPageDBID); }
    void unload() final;
    void resetSize(qreal scale, qreal x, qreal y = 0) final;

    qreal bookWidth() const final { return _bookSize.width(); }
    qreal bookHeight() const final { return _bookSize.height(); }
    int pageIndex() const final { return _pageIndex; }
    int nextIndex() const final { return _nextIndex; }
    int pagesLength() const final { return int(_pages.size()); }
    const Pages& bookPages() const final { return _pages; }
    const Image* defaultBg() const final { return _defaultBg.get(); }
    bool isCoverPage() const final { return _pageIndex == 0; }
    bool isBackcoverPage() const final { return _pageIndex == lastIndex(); }
    bool isNormalPage() const final { return !isCoverPage() && !isBackcoverPage(); }
    QTransform matrixInvert() const final;

    int lastIndex() const { return pagesLength() - 1; }
    /// Null for an index outside the book.
    Page* pageAt(int index) const;

protected:
    explicit SuperRezi(const BookDataModel& model);

    virtual void init();
    virtual void configListenter() {}
    virtual void removeListenter() {}
    /// Masks off the half of the spread box in which a turn to or from a cover leaves nothing, and shows the
    /// board there if that is the front cover's.
    virtual void showFlipBox();
    /// The way that the leaf of `_activeAreaID` turns.
    virtual quint32 direction() const { return directionOf(_activeAreaID); }
    virtual void allPageSnapshotLoadComplete() { readyToRead(); }
    virtual void readyToRead();
    virtual void onAddedToStageHandler();
    virtual void pageFlipping();

    static quint32 directionOf(SensingArea::Id area);

    Node* bookBox() { return _bookMask.content(); }
    bool isBookBoxShown() const { return _bookBoxShown; }
    void setBookBoxShown(bool shown);
    /// At rest: shows the whole spread box, and the board only beside the front cover.
    void maskWholeSpread();

    const SensingArea& sensingArea() const { return _sensingArea; }
    Lookahead& lookahead() { return _lookahead; }

    int _pageIndex = 0;
    int _nextIndex = 0;
    bool _turnBool = false;  ///< A drag or a jump is under way.
    bool _mouseBool = false; ///< A drag is held.
    SensingArea::Id _activeAreaID = SensingArea::NONE;

private:
    using TopicLookUp = QString (BookDataModel::*)(int, const VoPage&) const;

    void loadDefaultBg();
    void buildPages();
    Page* appendPage(QLatin1String pageType);
    void addToTopic(Page* page);
    void onPageReported();
    void onJumpToBookPage(BookPageEvent& event);
    void goToTopic(TopicLookUp lookUp);

    const BookDataModel& _model;
    const std::shared_ptr<VoBook> _book;
    const std::shared_ptr<RecordList<VoPage>> _dataPages;
    const std::shared_ptr<RecordList<VoTopic>> _topics;
    const QSizeF _bookSize;
    const SensingArea _sensingArea;

    Shape _background;
    BookInfoBoard _board;
    Mask _bookMask;
    bool _bookBoxShown = false;
    std::unique_ptr<Image> _defaultBg;
    Pages _pages;
    int _reportedPages = 0;
    Lookahead _lookahead{*this};
};

} // namespace quillo
