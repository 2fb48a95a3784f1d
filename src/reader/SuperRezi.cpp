/*
 * Builds the spreads of a book when its view first reaches the stage, and turns links and topic
 * requests into page indices. init() lays out the background, the board and the masked box, lets a
 * default background load or fail first if the book names one, and then has buildPages() make the
 * spreads. Each of them reports to onPageReported(), and the last report reveals the box and calls
 * allPageSnapshotLoadComplete(). Index 0 is the front cover, lastIndex() the back cover, and the
 * record at position n lies at index n + 1.
 */
#include "SuperRezi.h"

#include "Page.h"
#include "events/BookPageEvent.h"
#include "events/PageEvent.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"

#include <QLocale>

namespace quillo {

namespace {

constexpr qreal stripWidth = 25;
constexpr QLatin1String producer("Orvane");

} // namespace

// Negative sizes count as zero. The members depend on their order in the header: _book must
// precede _bookSize, and that must precede _sensingArea.
SuperRezi::SuperRezi(const BookDataModel& model)
    : _model(model)
    , _book(model.dataBook())
    , _dataPages(model.dataPages())
    , _topics(model.topics())
    , _bookSize(std::max(_book->bookWidth(), 0), std::max(_book->bookHeight(), 0))
    , _sensingArea(stripWidth, _bookSize)
{
    setSize(_bookSize);
    addEventListener(this, ADDED_TO_STAGE, this, &SuperRezi::onAddedToStageHandler);
}

// Defined here, where Page is a complete type, as destroying _pages requires.
SuperRezi::~SuperRezi() = default;

void SuperRezi::jumpToPageDBID(const QString& pageDBID)
{
    // An id that no spread has is ignored.
    if (const auto page = std::ranges::find(_pages, pageDBID, &Page::pageDBID); page != _pages.end())
        jumpToPage(int(page - _pages.begin()));
}

void SuperRezi::unload()
{
    Settings::getInstance().soPageSnapshotRenewStatus().flush();
    // A view unloaded before it ever reached the stage must not build itself if it is added later.
    removeEventListener(this, ADDED_TO_STAGE, this, &SuperRezi::onAddedToStageHandler);
    removeListenter();
    if (_defaultBg)
        _defaultBg->close();
    // Cancelled spreads send no report, so the count in onPageReported() does not go on. The
    // spreads themselves stay in _pages.
    for (const auto& page : _pages)
        page->cancelLoading();
    ComUtils::clearChild(this);
    _lookahead.stop();
}

void SuperRezi::resetSize(qreal scale, qreal x, qreal y)
{
    setScale(scale);
    setPosition({x, y});
    _lookahead.refresh();
}

QTransform SuperRezi::matrixInvert() const
{
    // Undoes the scale and the vertical offset only. At scale 2 and y = 30, the point (100, 90)
    // maps to (50, 30).
    return QTransform(scale(), 0, 0, scale(), 0, y()).inverted();
}

Page* SuperRezi::pageAt(int index) const
{
    return index >= 0 && index < pagesLength() ? _pages[size_t(index)].get() : nullptr;
}

void SuperRezi::init()
{
    ComUtils::drawRect(&_background, bookWidth(), bookHeight(), Page::backgroundColor, 0);
    addChild(this, &_background);
    // Comes before any spread is made, because ReziMPA creates here the owner of the timer that it
    // starts once they have all reported.
    configListenter();

    _board.setSize(bookWidth() / 2, bookHeight());
    // Format 'f' with the shortest precision writes as many digits as the number needs and no
    // exponent: 12345678 stays 12345678.
    _board.setBookInfo(_book->bookName(), producer,
                       QString::number(_book->pubDate(), 'f', QLocale::FloatingPointShortest));
    addChild(this, &_board);

    setBookBoxShown(false);
    maskWholeSpread();
    addChild(this, &_bookMask);

    if (_book->defaultBg().isEmpty())
        buildPages();
    else
        loadDefaultBg();
}

void SuperRezi::showFlipBox()
{
    // With a width of 800 and 10 spreads, a turn from 0 to 5 shows x from 400 to 800, one from 5
    // to 9 shows 0 to 400, and one from 0 to 9 has both edges at 400.
    QRectF shown({}, _bookSize);
    const bool withFrontCover = _pageIndex == 0 || _nextIndex == 0;
    _board.setOpacity(withFrontCover ? 1 : 0);
    if (withFrontCover)
        shown.setLeft(bookWidth() / 2);
    // From cover to cover nothing is left, or a second front cover would lie under the turning one.
    if (_pageIndex == lastIndex() || _nextIndex == lastIndex())
        shown.setRight(bookWidth() / 2);
    _bookMask.setRect(shown);
}

void SuperRezi::maskWholeSpread()
{
    // Reads _pageIndex, so a landing has to update the index before calling this.
    _bookMask.setRect({{}, _bookSize});
    // Beside another spread it would show through whatever that leaves transparent, where the spread's half
    // images show the window.
    _board.setOpacity(_pageIndex == 0 ? 1 : 0);
}

void SuperRezi::readyToRead()
{
    dispatchEvent(this, PageEvent(PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE));
}

void SuperRezi::onAddedToStageHandler()
{
    // Returning to the stage later must not build the spreads a second time.
    removeEventListener(this, ADDED_TO_STAGE, this, &SuperRezi::onAddedToStageHandler);
    init();
}

void SuperRezi::pageFlipping()
{
    dispatchEvent(this, PageEvent(PageEvent::PAGE_FLIPPING));
}

quint32 SuperRezi::directionOf(SensingArea::Id area)
{
    switch (area) {
    // The corners count with their side; setPage() relies on this when it names BL or BR.
    case SensingArea::SL:
    case SensingArea::TL:
    case SensingArea::BL:
        return FLIP_L2R;
    case SensingArea::SR:
    case SensingArea::TR:
    case SensingArea::BR:
        return FLIP_R2L;
    case SensingArea::NONE:
        break;
    }
    return FLIP_NONE;
}

void SuperRezi::setBookBoxShown(bool shown)
{
    _bookBoxShown = shown;
    bookBox()->setVisible(shown);
}

void SuperRezi::loadDefaultBg()
{
    _defaultBg = std::make_unique<Image>();
    _defaultBg->setVisible(false);
    _defaultBg->setSize(_bookSize);
    _defaultBg->setFillMode(Picture::Letterbox);
    addChildAt(this, _defaultBg.get(), 0);
    // A failure leads on as well, so a missing background does not keep the book from being built.
    for (const EventType outcome : {Image::COMPLETE, IOErrorEvent::IO_ERROR}) {
        addEventListener(_defaultBg.get(), outcome, this, [this] {
            // A picture that loads may still turn out not to decode, but the spreads are made once.
            removeEventListeners(_defaultBg.get(), this);
            buildPages();
        });
    }
    _defaultBg->load(ComUtils::contentAddress(Settings::getInstance().bookRootDir(), _book->defaultBg()));
}

void SuperRezi::buildPages()
{
    // The order of these calls fixes the indices, and the cover must come first.
    appendPage(Page::TYPE_COVER)->setCoverPath(_book->coverFile());
    for (const auto& record : *_dataPages) {
        Page* page = appendPage(Page::TYPE_PAGE);
        addEventListener(page, BookPageEvent::JUMP_TO_BOOK_PAGE, this, &SuperRezi::onJumpToBookPage);
        addEventListener(page, PageEvent::JUMP_TO_PAGE, this,
                         [this](PageEvent& event) { jumpToPageDBID(event.targetPageDBID); });
        // Has to precede addToTopic(), which reads the topic from the spread's record.
        page->setData(record);
        addToTopic(page);
    }
    appendPage(Page::TYPE_BACKCOVER)->setCoverPath(_book->backCoverFile());
}

Page* SuperRezi::appendPage(QLatin1String pageType)
{
    Page* page = _pages.emplace_back(std::make_unique<Page>(*this, pageType)).get();
    // Attached before the caller starts the spread loading, so that its report is not missed.
    addEventListener(page, PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE, this, &SuperRezi::onPageReported);
    // Being covered would not keep the pictures of the whole stack from being decoded.
    page->setOpacity(pageType == Page::TYPE_COVER ? 1 : 0);
    page->setEnabled(pageType == Page::TYPE_COVER);
    // Each new spread goes beneath the earlier ones, which leaves the front cover on top.
    addChildAt(bookBox(), page, 0);
    return page;
}

void SuperRezi::addToTopic(Page* page)
{
    const auto topic = std::ranges::find(*_topics, page->data()->topicDBID(), &VoTopic::dbid);
    if (topic != _topics->end())
        (*topic)->addPage(std::make_shared<PageThumbnail>(page));
}

void SuperRezi::onPageReported()
{
    // The covers report from the event loop, so the list is complete by the time the count can be.
    if (++_reportedPages < _dataPages->size() + 2)
        return;
    setBookBoxShown(true);
    // Only the right half is shown, where the front cover has its picture; the board stays visible
    // on the left.
    _bookMask.setRect({bookWidth() / 2, 0, bookWidth() / 2, bookHeight()});
    _lookahead.follow(0, 0);
    allPageSnapshotLoadComplete();
}

void SuperRezi::onJumpToBookPage(BookPageEvent& event)
{
    event.sourceBookDBID = _book->bookDBID();
    const QString& target = event.targetBookDBID;
    // No target book, "0" or this book's own id means a link within the book. Others are sent on,
    // with the source book filled in above and the source page by PageContent.
    if (target.isEmpty() || target == u'0' || target == _book->bookDBID())
        jumpToPageDBID(event.targetPageDBID);
    else
        dispatchEvent(this, event);
}

void SuperRezi::goToTopic(TopicLookUp lookUp)
{
    // There are no spreads yet while the default background is loading.
    if (_topics->isEmpty() || _pages.empty())
        return;
    // The look-up counts records, which start one after the front cover: spread 3 is record 2.
    const QString target = (_model.*lookUp)(_pageIndex - 1, *pageAt(_pageIndex)->data());
    if (target != BookDataModel::noPage)
        jumpToPageDBID(target);
}

} // namespace quillo
