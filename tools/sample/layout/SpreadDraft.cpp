/*
 * Collects what lies on one spread and turns it into items, media files and page pictures in a
 * Book. Drawings are kept in three lists, for print, items at rest and live text, and are painted
 * in that order, each list in the order of its additions. Nothing is painted while the layout goes
 * on: files hold closures that paint when they are written. A draft takes its id at construction
 * and joins the book in finish, so one draft must be finished before the next is made for the same
 * book.
 */
#include "sample/layout/SpreadDraft.h"

#include <future>

namespace quillo::sample {

using namespace publishing;

namespace {

constexpr QSize spreadPixels(2 * pageWidth * resolution, pageHeight* resolution);

struct SpreadPictures {
    QByteArray left, right, preview, thumbnailLeft, thumbnailRight;
};

// Returns a new image and leaves the one below as it was, so picture can still cut the bare pages
// after the media have been painted over them.
QImage layer(const QImage& below, const QList<Drawing>& drawings)
{
    const auto paint = [&](Canvas& canvas) {
        canvas.drawImage(canvas.bounds(), below);
        for (const Drawing& drawing : drawings)
            drawing(canvas);
    };
    return Canvas::render(paint, spreadPixels);
}

// Side is 0 for left or 1 for right. A spread is 2304 pixels wide, so the right half starts at
// 1152.
QByteArray half(const QImage& spread, int side)
{
    return jpeg(spread.copy(side * spread.width() / 2, 0, spread.width() / 2, spread.height()));
}

SpreadPictures picture(const QList<Drawing>& printed, const QList<Drawing>& media,
                       const QList<Drawing>& texts)
{
    const QImage pages = layer({}, printed);
    // The reader lays the live text over the preview, so only the thumbnails show it.
    const QImage preview = layer(pages, media);
    const QImage small = layer(preview, texts).scaledToWidth(512, Qt::SmoothTransformation);
    return {half(pages, 0), half(pages, 1), jpeg(preview), half(small, 0), half(small, 1)};
}

/// A shadow where the pages meet, and the paper's grain.
void paintBinding(Canvas& canvas)
{
    // The fold spans x 722 to 814 and is darkest at 768. It fades faster on the right: the faint
    // stops lie about 11 units left of the middle but under 6 right of it.
    QLinearGradient fold(pageWidth - 46, 0, pageWidth + 46, 0);
    fold.setStops({{0, Qt::transparent},
                   {0.38, QColor(0, 0, 0, 12)},
                   {0.5, QColor(0, 0, 0, 46)},
                   {0.56, QColor(0, 0, 0, 12)},
                   {1, Qt::transparent}});
    canvas.box({pageWidth - 46, 0, 92, pageHeight}, fold);
    canvas.grain();
}

} // namespace

FileContent printed(const Drawing& drawing, QSizeF size)
{
    const auto paint = [drawing](Canvas& canvas) {
        canvas.inset(canvas.bounds(), drawing);
        canvas.grain();
    };
    return FileContent::madeBy([=] { return jpeg(Canvas::render(paint, (size * resolution).toSize())); });
}

SpreadDraft::SpreadDraft(Book& book, Spread spread)
    : _book(book)
    , _spread(std::move(spread))
{
    _spread.id = idOf(book.id, book.spreads.size());
}

// The book's id must be a number. Book 12 starts at 1201, and its index 99 gives 1300; index 100
// would give 1301, the first spread of book 13.
QString SpreadDraft::idOf(const QString& book, qsizetype index)
{
    return QString::number(book.toInt() * 100 + index + 1);
}

void SpreadDraft::add(const Item& item, const Drawing& look)
{
    _spread.items += item;
    // Only the box is captured, so moving the item later would not move its look. An item without
    // a look is missing from the preview and thumbnails.
    if (look)
        _media += [box = item.box, look](Canvas& canvas) { canvas.inset(box, look); };
}

void SpreadDraft::addCollectable(const QRectF& box, const Picture& picture)
{
    // The enlarged file keeps the box's proportions within 1100 by 900: a box of 300 by 200
    // becomes 1100 by 733, before printed applies the resolution.
    add({.box = box,
         .file = addPicture(picture.drawing, box.size().scaled(1100, 900, Qt::KeepAspectRatio)),
         .preview = addPicture(picture.drawing, box.size()),
         .subject = picture.subject,
         .description = picture.description,
         .collectable = true,
         .doubleClickable = true,
         .position = _spread.position},
        picture.drawing);
}

void SpreadDraft::addButton(Item item, const Drawing& look)
{
    item.file = addCutOut(look, item.box.size());
    add(item, look);
}

void SpreadDraft::addText(const QRectF& box, const QString& subject, const QString& text, const Type& type)
{
    const QString opening = QStringLiteral(R"(<p align="justify"><font face="%1" size="%2" color="%3">)")
                                .arg(type.font().family(), QString::number(type.size), type.color.name());
    // Escaping comes first, or it would also escape the break tags. One newline becomes two breaks
    // here and two newlines in the drawing below, so the thumbnail spaces paragraphs likewise.
    const QString html = opening + text.toHtmlEscaped().replace(u'\n', "<br><br>") + "</font></p>";
    add({.kind = "text",
         .box = box,
         .subject = subject,
         .description = text,
         .html = html,
         .collectable = true,
         .doubleClickable = true});
    _texts += [=](Canvas& canvas) {
        canvas.text(box, QString(text).replace(u'\n', "\n\n"), type, Qt::TextWordWrap);
    };
}

QString SpreadDraft::addFile(const QString& suffix, const FileContent& content)
{
    const QString name =
        QStringLiteral("media/%1-%2.%3").arg(_spread.id, QString::number(++_fileCount), suffix);
    _book.files[name] = content;
    return name;
}

QString SpreadDraft::addPicture(const Drawing& drawing, QSizeF size)
{
    return addFile("jpg", printed(drawing, size));
}

QString SpreadDraft::addCutOut(const Drawing& drawing, QSizeF size)
{
    // PNG keeps the transparency that JPEG would lose. The scale is 2 pixels a unit, not the
    // resolution: 280 by 58 gives 560 by 116.
    return addFile("png",
                   FileContent::madeBy([=] { return png(Canvas::render(drawing, (size * 2).toSize())); }));
}

void SpreadDraft::finish()
{
    // One painting serves five files. Whichever of them is written first has it made.
    print(paintBinding);
    // The lists are copied into the deferred call, so drawings added afterwards would not show.
    // The future is shared because each of the five closures calls get.
    const auto pictures = std::async(std::launch::deferred, picture, _printed, _media, _texts).share();
    const auto file = [&](const QString& folder, const QString& side, QByteArray SpreadPictures::*part) {
        const QString name = folder + '/' + _spread.id + side + ".jpg";
        _book.files[name] = FileContent::madeBy([=] { return pictures.get().*part; });
        return name;
    };
    _spread.left = file("pages", "-left", &SpreadPictures::left);
    _spread.right = file("pages", "-right", &SpreadPictures::right);
    _spread.preview = file("layouts", "", &SpreadPictures::preview);
    _spread.thumbnailLeft = file("thumbnails", "-left", &SpreadPictures::thumbnailLeft);
    _spread.thumbnailRight = file("thumbnails", "-right", &SpreadPictures::thumbnailRight);
    _book.spreads += _spread;
}

} // namespace quillo::sample
