#include "bookCase/CoverFlow.h"

#include "bookCase/ShelfGeometry.h"
#include "core/Files.h"
#include "core/Tween.h"
#include "display/Stage.h"
#include "events/BookCatEvent.h"
#include "events/BookCoverEvent.h"
#include "events/BookEvent.h"
#include "input/HitTest.h"
#include "input/InputEvents.h"
#include "models/BookCaseDataModel.h"
#include "pictures/PictureCache.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"
#include "utils/Memory.h"

namespace quillo {

namespace {

constexpr Duration switchTime = 800ms;
// Of a switch, from 0 to 1.
constexpr char progress[] = "progress";

// A side cover shows about 1.35 times the spacing behind the next, and some room is left for more.
constexpr qreal shownBehindPerSpacing = 1.6;
// A wider edge is a good part of its cover, which may as well draw itself.
constexpr int mostEdgeColumns = 32;
// So many edges in a bitmap that a crowded shelf draws few of them, and so few that one is soon made.
constexpr size_t edgeGroup = 32;

} // namespace

CoverFlow::CoverFlow(const BookCaseDataModel& model, const QColor& floorColor)
    : _dataBooks(model.dataBooks())
    , _bookCaseRootDir(Settings::getInstance().bookCaseDir())
    , _floorColor(floorColor)
{
    Node::setSize({shelf::caseWidth, shelf::caseHeight});
    setCatchesPointer(true);
    setPerspective({.centre = {shelf::centreX, shelf::horizonY}, .viewWidth = shelf::caseWidth});

    _btnViewBook.setPosition({shelf::centreX - shelf::coverWidth / 2, shelf::posY});
    _btnViewBook.setSize({shelf::coverWidth, shelf::coverHeight});
    _btnViewBook.setCatchesPointer(true);
    _btnViewBook.setHandCursor(true);

    const auto onClick = [this](Node& button, auto action) {
        addEventListener(&button, PointerEvent::CLICK, this, [action](Event& click) {
            click.stopImmediatePropagation();
            action();
        });
    };
    onClick(_btnViewBook, [this] { viewCurrentBook(); });
    onClick(_btnDownload, [this] { raiseCommand(BookEvent::DOWNLOAD_BOOK); });
    onClick(_btnReDownload, [this] { raiseCommand(BookEvent::RE_DOWNLOAD_BOOK); });
    onClick(_btnClearBook, [this] { raiseCommand(BookEvent::CLEAR_BOOK); });

    addEventListener(this, CREATION_COMPLETE, this, &CoverFlow::loadCovers);
    // A cover whose edge stands in for it may now draw itself.
    connect(
        &PictureCache::instance(), &PictureCache::orderDone, this,
        [this] {
            if (std::ranges::any_of(_edgeGroups, &CoverEdgeGroup::isMaking))
                polish();
        },
        Qt::QueuedConnection);
    addEventListener(this, ADDED_TO_STAGE, this,
                     [this] { addEventListener(stage(), WheelEvent::WHEEL, this, &CoverFlow::onWheel); });
    addEventListener(this, REMOVED_FROM_STAGE, this, [this] { removeEventListeners(stage(), this); });
}

void CoverFlow::setSize(qreal width, qreal height)
{
    setScale(std::min(width / shelf::caseWidth, height / shelf::caseHeight));
    setPosition({(width - shelf::caseWidth * scale()) / 2, (height - shelf::caseHeight * scale()) / 2});
    // How many columns an edge takes depends on the size that the covers are shown at.
    if (edgeColumns() != (_edgeGroups.empty() ? 0 : _edgeGroups.front()->columns())) {
        makeEdgeGroups();
        stackEdgeGroups();
    }
}

void CoverFlow::refresh(const std::shared_ptr<VoBookCategoryInfo>& category)
{
    if (!category)
        return;

    clearShelf();
    for (const auto& cover : _arrBookCoverAll) {
        cover->setX(shelf::centreX);
        cover->setDepth(shelf::inactivePlaneZ);
        cover->setRotationY(0);
        // A cover that stays is left on the stage, where it keeps its pixels.
        if (category->holdsBook(cover->bookDbid()))
            _arrBookCover.push_back(cover.get());
        else
            removeFromParent(cover.get());
    }

    // An empty shelf has nothing to wait for, but those who wait for it have yet to hear of the category.
    if (_arrBookCover.empty()) {
        _emptySettle = callLater(this, [this] { settle(); });
        return;
    }

    makeEdgeGroups();
    switchTo((int(_arrBookCover.size()) - 1) / 2);
    // The others come out from behind the current cover, so the first frames need not wait for them.
    for (BookCover* cover : _arrBookCover)
        cover->setAsynchronous(cover != currentCover());
}

void CoverFlow::unload()
{
    for (const auto& cover : _arrBookCoverAll)
        cover->destroy();
    clearShelf();
    removeChildren(&_coverContainer);
}

void CoverFlow::resetButtonStatus()
{
    showButtons();
    Memory::gc();
}

BookCover* CoverFlow::currentCover() const
{
    return _arrBookCover.empty() ? nullptr : _arrBookCover.at(size_t(_currentIndex));
}

// On a full shelf most of each cover lies behind the next, and drawing it all would halve the frame rate. On
// a crowded one, most covers show no more than an edge, and are drawn together.
void CoverFlow::updatePolish()
{
    const QList<QQuickItem*> stack = _coverContainer.childItems();
    const BookCover* front = nullptr;
    for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
        if (auto* cover = dynamic_cast<BookCover*>(*item))
            cover->standBehind(std::exchange(front, cover));
    }

    std::unordered_set<const BookCover*> drawnByEdges;
    for (const auto& group : _edgeGroups)
        group->arrange(&_coverContainer, !_moves.empty(), drawnByEdges);
    for (BookCover* cover : _arrBookCover)
        cover->setEdgeShownElsewhere(drawnByEdges.contains(cover));
}

void CoverFlow::loadCovers()
{
    setSize(stage()->width(), stage()->height());
    if (_dataBooks->isEmpty())
        return announceIfReady();

    for (const auto& book : *_dataBooks) {
        _arrBookCoverAll.push_back(
            std::make_unique<BookCover>(book, shelf::coverWidth, shelf::coverHeight, _floorColor));
        BookCover* cover = _arrBookCoverAll.back().get();
        cover->setPosition({shelf::centreX, shelf::posY});
        addEventListener(cover, BookCoverEvent::LOAD_COMPLETE, this, &CoverFlow::onCoverReport);
        addEventListener(cover, BookCoverEvent::LOAD_ERROR, this, &CoverFlow::onCoverReport);
        // For as long as the cover, which may lose its picture once it is shown: what it hid is then in
        // sight.
        addEventListener(cover, BookCoverEvent::LOAD_ERROR, cover, [this] { polish(); });
        connect(cover, &Node::placementChanged, this, &QQuickItem::polish);
        cover->loadFile(coverAddress(*book));
    }
}

QString CoverFlow::coverAddress(const VoBookInfo& book) const
{
    if (book.indexXmlPath().isEmpty() && BookCover::isWebAddress(book.coverFile()))
        return book.coverFile();
    return localPath(ComUtils::contentAddress(_bookCaseRootDir, book.coverFile()));
}

void CoverFlow::onCoverReport(Event& event)
{
    // A cover whose picture does not decode reports again once it is shown, and counts once.
    for (const EventType report : {BookCoverEvent::LOAD_COMPLETE, BookCoverEvent::LOAD_ERROR})
        removeEventListener(event.target(), report, this);
    addEventListener(event.target(), BookCoverEvent::BOOKCOVER_CLICK, this, &CoverFlow::onCoverClick);
    ++_loadedCount;
    // A picture that has come may hide others.
    polish();
    announceIfReady();
}

void CoverFlow::announceIfReady()
{
    if (_loadedCount == _dataBooks->size())
        dispatchEvent(this, BookEvent(BookEvent::ALL_BOOKCOVER_READY));
}

void CoverFlow::clearShelf()
{
    // A move that went on out of sight would end the next switch before its time.
    killTweensOf(&_motion);
    _moves.clear();
    _arrBookCover.clear();
    clearTimer(_emptySettle);
    removeButtons();
    _edgeGroups.clear();
}

void CoverFlow::step(int places)
{
    if (isEnabled())
        switchTo(_currentIndex + places);
}

void CoverFlow::switchTo(int index)
{
    const int count = int(_arrBookCover.size());
    if (count == 0)
        return;

    _currentIndex = std::clamp(index, 0, count - 1);
    removeButtons();
    restack();

    // Each cover moves on from where it stands, all in one step, so that those that stand close keep their
    // distance as they go.
    _moves.clear();
    int places = -_currentIndex;
    for (BookCover* cover : _arrBookCover)
        _moves.push_back(
            {cover, {cover->x(), cover->depth(), cover->rotationY()}, shelf::poseAt(places++, count)});
    _motion.setProperty(progress, 0.0);
    tween(this, &_motion, switchTime, {{progress, 1}},
          {.onUpdate = [this] { moveCovers(_motion.property(progress).toReal()); },
           .onComplete = [this] { settle(); }});
}

void CoverFlow::moveCovers(qreal share)
{
    for (const auto& [cover, from, to] : _moves) {
        cover->setX(std::lerp(from.x, to.x, share));
        cover->setDepth(std::lerp(from.depth, to.depth, share));
        cover->setRotationY(std::lerp(from.turn, to.turn, share));
    }
}

// Depth has no bearing on the drawing order, so each side is stacked from its far end towards the middle.
void CoverFlow::restack()
{
    std::vector<BookCover*> bottomFirst = _arrBookCover;
    std::reverse(bottomFirst.begin() + _currentIndex, bottomFirst.end());
    for (BookCover* cover : bottomFirst)
        addChild(&_coverContainer, cover);
    stackEdgeGroups();
    polish();
}

// How many columns of its bitmap a side cover shows behind the next, or 0 if that is too many to be worth
// drawing its edge alone.
int CoverFlow::edgeColumns() const
{
    if (!window() || _arrBookCover.empty())
        return 0;
    const qreal pixelsPerUnit =
        mapRectToScene(QRectF(0, 0, 1, 1)).width() * window()->effectiveDevicePixelRatio();
    const qreal shown = shownBehindPerSpacing * shelf::distanceX(int(_arrBookCover.size())) * pixelsPerUnit;
    // And the transparent rim of the bitmap, and a column for the soft edge of the cover in front.
    const int columns = int(std::ceil(shown)) + 2;
    return columns <= mostEdgeColumns ? columns : 0;
}

void CoverFlow::makeEdgeGroups()
{
    _edgeGroups.clear();
    const int columns = edgeColumns();
    if (columns == 0)
        return;
    for (size_t first = 0; first < _arrBookCover.size(); first += edgeGroup) {
        const auto start = _arrBookCover.begin() + qsizetype(first);
        const std::vector<BookCover*> group(
            start, start + qsizetype(std::min(edgeGroup, _arrBookCover.size() - first)));
        auto* left =
            _edgeGroups.emplace_back(std::make_unique<CoverEdgeGroup>(group, Qt::LeftEdge, columns)).get();
        auto* right =
            _edgeGroups.emplace_back(std::make_unique<CoverEdgeGroup>(group, Qt::RightEdge, columns)).get();
        left->setOtherEdges(right);
        right->setOtherEdges(left);
    }
}

// Each group draws the edges of its covers that stand on its side.
void CoverFlow::stackEdgeGroups()
{
    for (size_t index = 0; index < _edgeGroups.size(); ++index) {
        CoverEdgeGroup& group = *_edgeGroups[index];
        // Two a group of covers.
        const int first = int(index / 2 * edgeGroup);
        std::vector<size_t> stack;
        for (size_t place = 0; place < group.covers().size(); ++place) {
            const int shelfIndex = first + int(place);
            if (group.edge() == Qt::LeftEdge ? shelfIndex < _currentIndex : shelfIndex > _currentIndex)
                stack.push_back(place);
        }
        if (group.edge() == Qt::RightEdge)
            std::ranges::reverse(stack);
        group.setStack(std::move(stack));
    }
    polish();
}

void CoverFlow::settle()
{
    // At rest, what shows more than an edge is made on the spot.
    _moves.clear();
    polish();
    for (BookCover* cover : _arrBookCover)
        cover->setAsynchronous(false);
    resetButtonStatus();
    dispatchEvent(this, BookCatEvent(BookCatEvent::BOOK_COVER_LOAD_COMPLETE, {}, true));
}

void CoverFlow::removeButtons()
{
    removeFromParent(&_btnViewBook);
    removeChildren(&_buttonContainer);
}

void CoverFlow::showButtons()
{
    removeButtons();
    if (!currentCover())
        return;

    std::vector<Node*> row{&_btnDownload};
    if (isCurrentDownloaded()) {
        addChild(this, &_btnViewBook);
        row = {&_btnClearBook, &_btnReDownload};
    }

    qreal right = -shelf::buttonGap;
    for (Node* button : row) {
        button->setX(right + shelf::buttonGap);
        right = button->x() + button->width();
        addChild(&_buttonContainer, button);
    }
    _buttonContainer.setPosition({shelf::centreX - right / 2, shelf::buttonTop});
}

bool CoverFlow::isCurrentDownloaded() const
{
    return Settings::getInstance().isDownloaded(currentCover()->bookInfo()->directory());
}

void CoverFlow::onWheel(WheelEvent& event)
{
    // A list or a web page above the bookcase scrolls by itself. The category tabs leave the wheel to us.
    if (scrollsByWheel(qobject_cast<QQuickItem*>(event.target())))
        return;
    if (event.delta < 0)
        prev();
    else
        next();
}

void CoverFlow::onCoverClick(Event& event)
{
    const QString& dbid = static_cast<BookCover*>(event.target())->bookDbid();
    const int index =
        int(std::ranges::find(_arrBookCover, dbid, &BookCover::bookDbid) - _arrBookCover.begin());
    if (index == _currentIndex)
        viewCurrentBook();
    else
        switchTo(index);
}

void CoverFlow::viewCurrentBook()
{
    if (isCurrentDownloaded())
        raiseCommand(BookEvent::VIEW_BOOK);
}

void CoverFlow::raiseCommand(EventType type)
{
    dispatchEvent(this, BookEvent(type, currentCover()->bookInfo()));
}

} // namespace quillo
