/*
 * Builds the reader's bookcase that the shelf scenarios load, with each cover a generated
 * photograph whose top third is painted over in the mark colour.
 */
#include "bench/StoredShelf.h"

#include "publishing/Publishing.h"

#include <QPainter>

namespace quillo::bench {

namespace {

QByteArray markedCover(quint32 seed)
{
    QImage cover = QImage::fromData(publishing::photoJpeg(seed, {750, 975}));
    QPainter(&cover).fillRect(0, 0, cover.width(), cover.height() / 3, shelfCoverMark);
    return publishing::jpeg(cover);
}

} // namespace

void storeShelf(int bookCount, const QString& bookCaseFolder)
{
    publishing::Bookcase bookcase{.date = 99991231};
    // The id doubles as the photograph's seed, and the lambda copies it, so each cover keeps its
    // own picture.
    for (quint32 id = 1; id <= quint32(bookCount); ++id) {
        bookcase.books.append(
            {.id = QString::number(id),
             .cover = "cover.jpg",
             .shelfCover = publishing::FileContent::madeBy([id] { return markedCover(id); })});
    }
    publishing::installBookcase(bookcase, bookCaseFolder);
}

} // namespace quillo::bench
