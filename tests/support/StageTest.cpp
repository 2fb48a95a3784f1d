/*
 * Gives tests a shown window of 800 x 600 and plays mouse, touch, wheel and keyboard input into
 * it. Longer strokes are built from the single steps: drag() from press(), glideTo() and
 * release(), and swipe() and pinch() from repeated calls of touch(). The two helpers at the end
 * compare images and colours.
 */
#include "support/StageTest.h"

#include <QGuiApplication>
#include <QTest>

namespace quillo::test {

namespace {

constexpr int stepsOfAMove = 8;

QQuickWindow* window()
{
    return stage()->window();
}

// Step 0 is `from` and step 8 is `to`; step 2 on the way from 0 to 40 is 10.
QPointF along(const QPointF& from, const QPointF& to, int step)
{
    return from + (to - from) * step / stepsOfAMove;
}

} // namespace

StageTest::StageTest()
{
    window()->setColor(Qt::black);
    window()->resize(800, 600);
    window()->show();
    window()->requestActivate();
    EXPECT_TRUE(waitUntil([] { return window()->isExposed() && window()->isActive(); }));
    resizeStage(800, 600);
}

void StageTest::resizeStage(int width, int height)
{
    window()->resize(width, height);
    // The stage takes its new size some time after the window is asked, so the caller may rely on
    // it only after this wait.
    EXPECT_TRUE(waitUntil([&] { return stage()->size() == QSizeF(width, height); }));
}

QPointF StageTest::centreOf(const QQuickItem* item)
{
    // Drawing a frame brings pending layout up to date before the item is measured; the picture
    // itself is not used.
    window()->grabWindow();
    return item->mapToScene(item->boundingRect().center());
}

void StageTest::moveMouse(const QPointF& position)
{
    QTest::mouseMove(window(), position.toPoint());
}

void StageTest::press(const QPointF& position)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, position.toPoint());
}

void StageTest::release(const QPointF& position)
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, position.toPoint());
}

void StageTest::click(const QPointF& position)
{
    press(position);
    release(position);
}

void StageTest::doubleClick(const QPointF& position)
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, position.toPoint());
}

void StageTest::glideTo(const QPointF& position)
{
    // Starts where the stage last saw the pointer, which in drag() is the place just pressed.
    const QPointF from = stage()->pointerPosition();
    for (int step = 1; step <= stepsOfAMove; ++step)
        moveMouse(along(from, position, step));
}

void StageTest::drag(const QPointF& from, const QPointF& to)
{
    press(from);
    glideTo(to);
    release(to);
}

void StageTest::turnWheel(const QPointF& position, int notches)
{
    QWheelEvent event(position, window()->mapToGlobal(position), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
    processEvents();
}

void StageTest::touch(const QList<QPointF>& fingers)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Remembers the fingers between calls, so each stroke has to end with an empty list, or the
    // next would begin with a move.
    static QList<QPointF> before;

    auto sequence = QTest::touchEvent(window(), screen, false);
    // A finger is known by its index. When two fingers become one, finger 0 moves and finger 1 is
    // released where it last was.
    for (int finger = 0; finger < std::max(fingers.size(), before.size()); ++finger) {
        if (finger >= fingers.size())
            sequence.release(finger, before.at(finger).toPoint());
        else if (finger >= before.size())
            sequence.press(finger, fingers.at(finger).toPoint());
        else
            sequence.move(finger, fingers.at(finger).toPoint());
    }
    before = fingers;
    sequence.commit();
}

void StageTest::tap(const QPointF& position)
{
    touch({position});
    touch({});
}

void StageTest::swipe(const QPointF& from, const QPointF& to)
{
    for (int step = 0; step <= stepsOfAMove; ++step)
        touch({along(from, to, step)});
    touch({});
}

void StageTest::pinch(const QPointF& centre, qreal factor)
{
    // The fingers start 40 to either side of the centre. A factor of 2 takes them to 80, so their
    // distance grows from 80 to 160.
    const QPointF reach(40, 0);
    for (int step = 0; step <= stepsOfAMove; ++step) {
        const QPointF offset = along(reach, reach * factor, step);
        touch({centre - offset, centre + offset});
    }
    touch({});
}

void StageTest::pressKey(Qt::Key key)
{
    QTest::keyClick(window(), key);
}

void StageTest::type(const QString& text)
{
    // The text arrives in one piece, as from an input method, and goes to the object that has the
    // focus.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(window()->focusObject(), &event);
}

// The largest difference in any one colour channel, leaving out alpha. `b` must be at least as
// large as `a`, whose size sets the range; an empty `a` gives 0.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
                largest = std::max(
                    largest, std::abs((a.pixelColor(x, y).*channel)() - (b.pixelColor(x, y).*channel)()));
        }
    }
    return largest;
}

testing::Matcher<QColor> isColor(const QColor& expected, int tolerance)
{
    using testing::Property;
    // Both limits are included: 100 with a tolerance of 5 accepts 95 to 105. Alpha is not
    // compared.
    const auto near = [tolerance](int value) {
        return testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance));
    };
    return testing::AllOf(Property("red", &QColor::red, near(expected.red())),
                          Property("green", &QColor::green, near(expected.green())),
                          Property("blue", &QColor::blue, near(expected.blue())));
}

} // namespace quillo::test
