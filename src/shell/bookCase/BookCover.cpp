#include "bookCase/BookCover.h"

#include "bookCase/ReflectedCover.h"
#include "events/BookCoverEvent.h"
#include "input/InputEvents.h"
#include "records/VoBookInfo.h"
#include "utils/ComUtils.h"

namespace quillo {

BookCover::BookCover(std::shared_ptr<VoBookInfo> bookInfo, qreal width, qreal height,
                     const QColor& floorColor)
    : _bookInfo(std::move(bookInfo))
    , _dbid(_bookInfo->dbid())
    , _floorColor(floorColor)
{
    _actionZone.setX(-width / 2);
    _actionZone.setSize({width, height});
    _actionZone.setCatchesPointer(true);
    _actionZone.setHandCursor(true);

    addEventListener(&_actionZone, PointerEvent::CLICK, this, [this](Event& click) {
        click.stopImmediatePropagation();
        dispatchEvent(this, BookCoverEvent(BookCoverEvent::BOOKCOVER_CLICK));
    });
    addEventListener(&_loader, Image::COMPLETE, this, &BookCover::showPicture);
    addEventListener(&_loader, IOErrorEvent::IO_ERROR, this, &BookCover::reportError);
}

void BookCover::loadFile(const QString& address)
{
    if (address.isEmpty())
        reportError();
    else
        _loader.load(isWebAddress(address) ? address : ComUtils::getRealPathWithOS(address, {}));
}

bool BookCover::isWebAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

void BookCover::showPicture()
{
    const auto cover = std::make_shared<ReflectedCover>(_loader.picture(), _floorColor);
    const qreal scale = _actionZone.width() / cover->faceSize().width();
    _picture.setPicture(cover);
    _picture.setSize(cover->naturalSize() * scale);
    _picture.setPosition({_actionZone.x(), _actionZone.height() - cover->faceSize().height() * scale});
    dispatchEvent(this, BookCoverEvent(BookCoverEvent::LOAD_COMPLETE));
}

void BookCover::reportError()
{
    dispatchEvent(this, BookCoverEvent(BookCoverEvent::LOAD_ERROR));
}

} // namespace quillo
