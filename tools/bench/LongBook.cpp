/*
 * Makes and installs a book of any number of spreads with generated photographs, and turns the
 * pages of a view on it. selectBook() has to fill the shared book model before an OpenBook is
 * made, because the view is built on that model. Each turn or jump clears a flag that the view's
 * landing events set again, and callers wait for that flag.
 */
#include "bench/LongBook.h"

#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "display/Stage.h"
#include "events/PageEvent.h"
#include "publishing/Publishing.h"
#include "settings/Settings.h"

namespace quillo::bench {

namespace {

constexpr Duration betweenKeys = 200ms;
constexpr int spreadsInATopic = 30;

} // namespace

LongBook::LongBook(int spreads)
    : _book{.id = QString::number(spreads), .size = {3072, 2048}}
{
    const auto photo = [this] {
        // The number of files so far serves as seed and as name, so no two photographs share
        // either. The covers take 0 and 1, the first spread 2 and 3.
        const auto seed = quint32(_book.files.size());
        const QString name = QStringLiteral("pages/%1.jpg").arg(seed);
        _book.files.insert(name,
                           publishing::FileContent::madeBy([seed] { return publishing::photoJpeg(seed); }));
        return name;
    };
    _book.cover = photo();
    _book.backCover = photo();
    const QString paragraph = QString("沿著海岸往南走，山與海之間只剩下一條公路。").repeated(8);
    for (int number = 1; number <= spreads; ++number) {
        const QString html = QString("<p><font size='44'>第 %1 頁 %2</font></p>").arg(number).arg(paragraph);
        // A topic begins at spreads 1, 31, 61 and so on. It is appended before its first spread,
        // so the size of the list is the number of the current topic: spread 31 gets topic 2.
        if (number % spreadsInATopic == 1)
            _book.topics.append({.subject = QString("第 %1 頁起").arg(number), .brief = paragraph.left(42)});
        const QString left = photo();
        const QString right = photo();
        _book.spreads.append({.topic = QString::number(_book.topics.size()),
                              .left = left,
                              .right = right,
                              .thumbnailLeft = left,
                              .thumbnailRight = right,
                              .items = {{.kind = "text", .box = {1700, 1200, 1200, 700}, .html = html}}});
    }
    _folder = publishing::installBook(_book, Settings::getInstance().bookCaseDir());
}

void selectBook(const publishing::Book& book)
{
    Settings::getInstance().setBookDir(book.directory());
    const auto description = XmlElement::parse(publishing::indexXml(book));
    require(BookDataModel::getInstance().setData(description.value(), book.directory()), "Unreadable book");
}

double LongBook::decodingTime() const
{
    const publishing::Spread& spread = _book.spreads.first();
    // The first spread stands for all. The best of several runs counts, and a file that cannot be
    // decoded throws instead of passing for a fast one.
    return bestMillisecondsFor([&] {
        for (const QString& file : {spread.left, spread.right})
            require(!QImage(_folder + file).isNull(), "Cannot decode " + file);
    });
}

OpenBook::OpenBook()
{
    bool ready = false;
    addEventListener(&_view, PageEvent::PAGE_SNAPSHOT_LOAD_COMPLETE, this, [&ready] { ready = true; });
    // A turn can end at the front cover, at a spread or at the back cover, each with an event of
    // its own.
    for (const EventType landing :
         {PageEvent::TURN_PAGE_COVER, PageEvent::TURN_PAGE_NORMAL, PageEvent::TURN_PAGE_BACKCOVER}) {
        addEventListener(&_view, landing, this, [this] { _landed = true; });
    }

    // Fits the book to the stage's height and centres it across. A book of 3072 by 2048 on a stage
    // of 1920 by 1080 is scaled by 0.527 to a width of 1620, which leaves 150 at each side.
    const qreal scale = stage()->height() / _view.bookHeight();
    _view.resetSize(scale, (stage()->width() - _view.bookWidth() * scale) / 2);
    addChild(stage(), &_view);
    runUntil([&] { return ready; });
}

OpenBook::~OpenBook()
{
    _view.unload();
}

void OpenBook::leafThrough(int pages)
{
    // Cleared before the first turn, so that a landing from an earlier move is not taken for this
    // one's.
    _landed = false;
    const auto turn = [this, pages] { pages > 0 ? _view.nextPage() : _view.prevPage(); };
    turn();
    // The first turn has been made at once, the others follow on timers: -3 turns back now, after
    // 200 ms and after 400 ms.
    for (int later = 1; later < std::abs(pages); ++later)
        setTimeout(this, later * betweenKeys, turn);
}

void OpenBook::jumpTo(int index)
{
    _landed = false;
    _view.jumpToPage(index);
}

} // namespace quillo::bench
