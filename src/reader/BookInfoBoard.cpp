/*
 * Holds the text of the title page and tells the layout through infoChanged() when it is replaced.
 */
#include "BookInfoBoard.h"

namespace quillo {

namespace {

constexpr QSizeF smallestSize(100, 100);
constexpr int dateLength = 8;

} // namespace

BookInfoBoard::BookInfoBoard(QQuickItem* parent)
    : LayoutHost(parent)
{
    LayoutHost::setSize(smallestSize);
    loadLayout("Quillo/Reader/BookInfoBoardLayout");
}

void BookInfoBoard::setSize(qreal width, qreal height)
{
    // Each side is raised by itself: 50 by 300 becomes 100 by 300.
    LayoutHost::setSize(smallestSize.expandedTo({width, height}));
}

void BookInfoBoard::setBookInfo(const QString& name, const QString& producer, const QString& date)
{
    _name = name;
    // A second call replaces the lines instead of adding to them.
    _imprint.clear();
    if (!producer.isEmpty())
        _imprint.append("製作：" + producer);
    // Cut by position: "12345678" gives 1234/56/78, and anything further is dropped.
    if (date.size() >= dateLength)
        _imprint.append("發佈日期：" + date.first(4) + u'/' + date.sliced(4, 2) + u'/' + date.sliced(6, 2));
    emit infoChanged();
}

QString BookInfoBoard::infoText() const
{
    return (QStringList(_name) + _imprint).join("\r\n");
}

} // namespace quillo
