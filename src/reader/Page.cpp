/*
 * Builds one spread of the book, or a cover, as a chain of loading steps. A cover loads one
 * picture and reports. An ordinary spread loads two background halves, then a preview if it has
 * one, then its texts, and reports when these are done. A picture that cannot be read moves the
 * chain on just as a loaded one does. The objects come later, through loadContent(), and
 * checkContent() then clears away what stood in for them.
 */
#include "Page.h"

#include "PageContent.h"
#include "SuperRezi.h"
#include "events/PageEvent.h"
#include "flips/SnapshotUtilis.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"

#include <stdexcept>

namespace quillo {

namespace {

constexpr quint32 outlineColor = 0xDDDDDD;

QRectF halfAt(const Page& page, qreal x)
{
    return {x, 0, page.width() / 2, page.height()};
}

} // namespace

Page::Page(SuperRezi& book, QLatin1String pageType)
    : _book(book)
    , _pageType(pageType)
    , _bookRootDir(Settings::getInstance().bookRootDir())
{
    setSize({book.bookWidth(), book.bookHeight()});
    ComUtils::drawRect(&_background, width(), height(), backgroundColor, 0);
    addEventListener(this, REMOVED_FROM_STAGE, this, &Page::unloadAll);
}

// Stands here because deleting the content needs the whole type of PageContent.
Page::~Page() = default;

// A front cover fills the right half of the spread and a back cover the left: at a width of 800,
// the picture starts at 400 or at 0.
void Page::setCoverPath(const QString& file)
{
    if (_pageType == TYPE_PAGE)
        throw std::logic_error("本屬性只允許封面或封底使用");
    _data = std::make_shared<VoPage>();
    loadPicture(file, halfAt(*this, _pageType == TYPE_COVER ? width() / 2 : 0), Picture::Letterbox,
                &Page::onCoverDone);
}

void Page::setData(std::shared_ptr<VoPage> record)
{
    if (_pageType != TYPE_PAGE)
        throw std::logic_error("本屬性只允許一般頁面使用");
    _data = std::move(record);
    // The content and its listeners must be in place before the halves are loaded: with no files
    // named, the steps run on to loadTexts() within this very call.
    _content = std::make_unique<PageContent>(*this);
    addEventListener(_content.get(), PageContent::TEXTS_DONE, this, &Page::report);
    addEventListener(_content.get(), PageContent::OBJECT_DONE, this, &Page::checkContent);

    if (_book.defaultBg() && (_data->bgImgL().isEmpty() || _data->bgImgR().isEmpty())) {
        _defaultBackground.setPicture(_book.defaultBg()->picture());
        _defaultBackground.setSize(size());
        // Spans the whole spread even if just one half lacks a picture, and is added first so that
        // the halves lie over it.
        addChild(this, &_defaultBackground);
        addEventListener(&_defaultBackground, Picture::UNREADABLE, this,
                         [this] { removeChild(this, &_defaultBackground); });
    }

    const auto loadHalf = [this](const QString& file, qreal x) {
        if (file.isEmpty())
            onHalfDone();
        else
            loadPicture(file, halfAt(*this, x), Picture::Stretch, &Page::onHalfDone);
    };
    loadHalf(_data->bgImgL(), 0);
    loadHalf(_data->bgImgR(), width() / 2);
}

QString Page::pageDBID() const
{
    return _data ? _data->pageDBID() : QString();
}

void Page::saveSanpshot()
{
    SnapshotUtilis::saveSanpshotMemory(*this, _snapImageL, _snapImageR);
    // A cover has only one half to show. Lookahead also skips a half image whose opacity is 0.
    _snapImageL.setOpacity(_pageType == TYPE_COVER ? 0 : 1);
    _snapImageR.setOpacity(_pageType == TYPE_BACKCOVER ? 0 : 1);
    addChild(this, &_snapImageL);
    addChild(this, &_snapImageR);
    _snapshotFinish = true;
}

void Page::loadContent()
{
    // Covers have no content, so this does nothing for them.
    if (_content)
        _content->land();
}

void Page::unloadAll()
{
    if (_content)
        _content->unload();
}

void Page::cancelLoading()
{
    for (const auto& picture : _pictures)
        picture->close();
    if (_content)
        _content->cancelLoading();
}

// Runs `next` once the picture has loaded or failed. The page keeps the Image in _pictures, so the
// returned pointer stays good after the picture is taken off the page.
Image* Page::loadPicture(const QString& file, const QRectF& place, Picture::FillMode fillMode, Step next)
{
    Image* picture = _pictures.emplace_back(std::make_unique<Image>()).get();
    picture->setPosition(place.topLeft());
    picture->setSize(place.size());
    picture->setFillMode(fillMode);
    addChild(this, picture);
    addEventListener(picture, Image::COMPLETE, this, [this, picture, next] {
        // One that turns out not to decode once it is shown goes as one that could not be read, but its step
        // has been done.
        removeEventListeners(picture, this);
        addEventListener(picture, IOErrorEvent::IO_ERROR, this,
                         [this, picture] { removeChild(this, picture); });
        (this->*next)();
    });
    addEventListener(picture, IOErrorEvent::IO_ERROR, this, [this, picture, next] {
        removeChild(this, picture);
        (this->*next)();
    });
    picture->load(ComUtils::contentAddress(_bookRootDir, file));
    return picture;
}

void Page::onCoverDone()
{
    _contentLoadOK = true;
    // At a width of 800, a front cover is outlined from 400 to 799, and a back cover from 400 to
    // 0.
    addOutline(width() / 2, _pageType == TYPE_COVER ? width() - 1 : 0);
    report();
}

void Page::onHalfDone()
{
    // The halves may finish in either order; the second one moves the chain on.
    if (++_finishedHalves < 2)
        return;
    if (_data->snapshot().isEmpty())
        onPreviewDone();
    else
        _preview = loadPicture(_data->snapshot(), boundingRect(), Picture::Letterbox, &Page::onPreviewDone);
}

void Page::onPreviewDone()
{
    addOutline(0, width() - 1);
    _content->loadTexts();
}

void Page::addOutline(qreal from, qreal to)
{
    // One unit short of the edge, as at the right side, so that the line falls within the page.
    const qreal bottom = height() - 1;
    ComUtils::drawLines(&_outline, {{from, 0}, {to, 0}, {to, bottom}, {from, bottom}, {from, 0}}, 1,
                        outlineColor, 0);
    addChild(this, &_outline);
}

// Runs after each finished object. The half images go at the first, but the preview stays until
// nothing is loading. Its parent is tested because it may have failed or gone already, and the
// sound is to restart only when it is taken away.
void Page::checkContent()
{
    // The preview has stood in for the objects, which are now all there.
    if (!_content->isLoading() && _preview && _preview->parentItem()) {
        removeChild(this, _preview);
        _content->restartSound();
    }
    removeChild(this, &_snapImageL);
    removeChild(this, &_snapImageR);
}

// Reached from a cover once its picture is settled, and from an ordinary spread once its texts are
// done, which may be before its objects are there.
void Page::report()
{
    dispatchEvent(this, PageEvent(PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE));
}

} // namespace quillo
