#pragma once

#include "display/Stage.h"
#include "input/InputEvents.h"
#include "support/TestSupport.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}
QT_END_NAMESPACE

namespace quillo::test {

/// A test on the real stage: a black window of 800 x 600, driven by real input. Positions are the stage's.
class StageTest : public testing::Test {
public:
    StageTest();

    static void resizeStage(int width, int height);
    /// The middle of an item, once the layouts have settled.
    static QPointF centreOf(const QQuickItem* item);

    static void moveMouse(const QPointF& position);
    static void press(const QPointF& position);
    static void release(const QPointF& position);
    static void click(const QPointF& position);
    static void click(const QQuickItem* item) { click(centreOf(item)); }
    static void doubleClick(const QPointF& position);
    /// Moves the mouse there in several steps, as a hand would.
    static void glideTo(const QPointF& position);
    static void drag(const QPointF& from, const QPointF& to);
    static void turnWheel(const QPointF& position, int notches);

    /// Puts exactly these fingers on the glass; none lifts them all.
    static void touch(const QList<QPointF>& fingers);
    static void tap(const QPointF& position);
    static void swipe(const QPointF& from, const QPointF& to);
    /// Two fingers about `centre` whose distance changes by `factor`.
    static void pinch(const QPointF& centre, qreal factor);

    static void pressKey(Qt::Key key);
    /// Commits text to the item with the focus, as an input method does.
    static void type(const QString& text);

    static QImage screenshot() { return stage()->grab(); }
    static QColor colorAt(const QPointF& position) { return screenshot().pixelColor(position.toPoint()); }
};

/// The most by which one channel of one pixel differs between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b);

/// Matches a colour whose channels are each within `tolerance` of those of `expected`.
testing::Matcher<QColor> isColor(const QColor& expected, int tolerance = 6);

} // namespace quillo::test
