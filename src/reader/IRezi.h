#pragma once

#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace quillo {

class Image;
class Page;

/// What the owner of a book view may ask of it. Spread 0 is the front cover and the last one the back cover.
/// A request that does not suit the moment is dropped without a word.
class IRezi {
public:
    using Pages = std::vector<std::unique_ptr<Page>>;

    IRezi() = default;
    virtual ~IRezi() = default;

    /// Turns to a spread with a single leaf, without announcing it.
    virtual void setPage(int index) = 0;
    /// Goes to the first spread with this id; both covers have the empty one.
    virtual void jumpToPageDBID(const QString& pageDBID) = 0;
    /// Goes to a spread, or to the nearest cover for an index outside the book.
    virtual void jumpToPage(int index) = 0;
    virtual void nextPage() = 0;
    virtual void prevPage() = 0;
    virtual void nextTopic() = 0;
    virtual void prevTopic() = 0;
    /// Empties the view for good, and ends whatever it was loading or turning.
    virtual void unload() = 0;
    /// Scales the view uniformly and places it.
    virtual void resetSize(qreal scale, qreal x, qreal y = 0) = 0;

    /// Of a whole spread, in book units.
    virtual qreal bookWidth() const = 0;
    virtual qreal bookHeight() const = 0;
    virtual int pageIndex() const = 0;
    /// Where the drag or jump under way leads.
    virtual int nextIndex() const = 0;
    /// 0 until the spreads have been built.
    virtual int pagesLength() const = 0;
    virtual const Pages& bookPages() const = 0;
    /// The picture that stands in for a spread's missing backgrounds; null if the book names none.
    virtual const Image* defaultBg() const = 0;
    virtual bool isCoverPage() const = 0;
    virtual bool isBackcoverPage() const = 0;
    virtual bool isNormalPage() const = 0;
    /// Undoes the view's scale and its vertical offset.
    virtual QTransform matrixInvert() const = 0;

private:
    Q_DISABLE_COPY_MOVE(IRezi)
};

} // namespace quillo
