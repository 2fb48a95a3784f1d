/*
 * Checks the HTML parser by a compact outline of its styled paragraphs, and the drawn text by its
 * pixels. The drawing tests place an HtmlText in a page node that supplies the scale, and ink()
 * finds the area the text takes in a screenshot. Scrolling is measured in the text's own units,
 * which differ from screen distances by the page's scale.
 */
#include "text/HtmlText.h"

#include "pictures/Recording.h"
#include "support/StageTest.h"
#include "text/HtmlParser.h"

namespace quillo::test {
namespace {

// A paragraph to a line, each run that is not plain as "[looks:text]", and "/" for a break.
QString outline(const StyledText& text)
{
    QStringList lines;
    for (const TextParagraph& paragraph : text) {
        QString line = paragraph.isListItem ? "* " : "";
        if (paragraph.alignment != Qt::AlignLeft)
            line += paragraph.alignment == Qt::AlignRight ? "-> " : "<-> ";
        for (const auto& [characters, style] : paragraph.runs) {
            // Names just what differs from the plain style, so a bold italic c reads [bi:c] and
            // unstyled text stays bare.
            const QString looks = QString(style.bold ? "b" : "") + (style.italic ? "i" : "") +
                                  (style.underline ? "u" : "") + style.face +
                                  (style.size == TextStyle().size ? "" : QString::number(style.size)) +
                                  (style.color == Qt::black ? "" : style.color.name());
            line += looks.isEmpty() ? characters : '[' + looks + ':' + characters + ']';
        }
        lines << line.replace(QChar::LineSeparator, '/');
    }
    return lines.join('\n');
}

TEST(HtmlParserTest, ReadsTheSubsetAndKeepsTheTextOfTheRest)
{
    // A size with a sign is relative to the enclosing font: +6 inside 24 gives 30. NaN and an
    // unknown colour are ignored, while 1e99 is capped at 500. An empty paragraph keeps one space
    // that carries its size. Runs of ordinary white space shrink to one space, but the ideographic
    // space stays. An unknown entity stays as text, and a null character becomes U+FFFD.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"<P ALIGN=\"RIGHT\">一</P>\r\n<p align=center>二<BR/> 三</p>四", "-> 一\n<-> 二/三\n四"},
        {"a<B>b<i>c</i></b><u>d</U>", "a[b:b][bi:c][u:d]"},
        {"<font face='A > B' size=\"24\" color=#FF0000>a<font size=+6 color=blue>b</font></font>c",
         "[A > B24#ff0000:a][A > B30#0000ff:b]c"},
        {"<font size=NaN color=nothing>a</font><font size=1e99>b", "a[500:b]"},
        {"<ul><li>a<li><p>b</p></li></ul>c", "* a\n* b\nc"},
        {"<p>a</p><p><font size=30></font></p><p>b", "a\n[30: ]\nb"},
        {" a \n <span> b</span>　c ", "a b　c"},
        {"&lt;b&GT;&amp;&#20013;&#X6587;&nbsp;&Eacute;&eacute;&#0;&what; & 1 < 2",
         "<b>&中文\u00A0Éé\uFFFD&what; & 1 < 2"},
        {"<img src='/etc/passwd'><a href='file:///'>a</a><blink>b</blink><!-- <b> -->c</b><i", "abc"},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(outline(HtmlParser::parse(html)), expected);
}

class HtmlTextTest : public StageTest {
protected:
    HtmlTextTest()
    {
        stage()->window()->setColor(Qt::white);
        text.setSize({200, 150});
    }

    // The box around all that is not white.
    static QRect ink(const QImage& image)
    {
        // Stays empty when nothing dark was drawn, which callers test for.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pale pixels, such as smoothing leaves at the edges of glyphs, do not count.
                if (qGray(image.pixel(x, y)) < 200)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // Declared before text, which is built as its child and so is destroyed before it.
    Node page{stage()};
    HtmlText text{&page};
};

TEST_F(HtmlTextTest, WrapsChineseInTheSamePlacesAtEveryScale)
{
    // Nine characters fill a line, and the full stop takes the ninth along rather than begin the next.
    text.setHtml("<p align='right'><font size='20'>國國國國國國國國國。</font></p>");
    for (const qreal scale : {0.6, 1.0, 1.37, 3.0}) {
        page.setScale(scale);
        const QRect box = ink(screenshot());
        // Eight characters of 20 stay on the first line, so its ink begins at 198 - 160 + 1 = 39;
        // with nine it would begin at 19. Dividing by the scale brings all screenshots to the same
        // units.
        EXPECT_NEAR(box.left() / scale, 198 - 8 * 20 + 1, 2.5) << scale;
        EXPECT_NEAR(box.height() / scale, 29 + 19, 3) << scale;
    }
}

TEST_F(HtmlTextTest, ARecordingLooksLikeTheLiveText)
{
    text.setHtml(
        "<li><b>海岸</b> <u>coast</u> <font face='新細明體' color='#AA2200'>與燈塔的故事，從這裡開始。");
    // The fractions and the uneven scale keep the text off whole pixels, where differences in
    // rounding would show.
    text.setPosition({20.4, 10.7});
    page.setScale(1.37);
    const QImage live = screenshot();
    // Two blank screenshots would match as well.
    ASSERT_FALSE(ink(live).isEmpty());

    // Joins the stage after page, so its white ground covers the live text and the next screenshot
    // shows the recording.
    Picture recorded(stage());
    recorded.setPicture(std::make_shared<Recording>(page, QRectF(0, 0, 300, 200), Qt::white));
    recorded.setScale(1.37);
    // The software renderer smooths a scaled node a little, even where it lies on whole pixels.
    EXPECT_LE(largestDifference(screenshot(), live), 4);
}

TEST_F(HtmlTextTest, OnlyAnUprightDragOfOverlongTextScrollsIt)
{
    EventLog log(stage(), {PointerEvent::CLICK, SwipeEvent::SWIPE});
    page.setScale(2);
    text.setHtml("短");
    swipe({100, 200}, {100, 100});
    EXPECT_THAT(log.take(), testing::ElementsAre(SwipeEvent::SWIPE));

    text.setHtml(QString("行<br>").repeated(12));
    // This text could scroll, but 200 across and 30 up is a sideways gesture and goes on to the
    // stage.
    swipe({300, 200}, {100, 170});
    turnWheel({100, 100}, -1);
    EXPECT_THAT(log.take(), testing::ElementsAre(SwipeEvent::SWIPE));
    EXPECT_EQ(text.scrollY(), 0);

    swipe({100, 200}, {110, 100});
    drag({100, 200}, {100, 160});
    moveMouse({100, 50});
    // The page's scale of 2 halves screen distances: 100 / 2 + 40 / 2 = 70. The mouse move after
    // the release adds nothing.
    EXPECT_EQ(text.scrollY(), 70);
    EXPECT_TRUE(log.isEmpty());

    // Both drags go further than the text can scroll, so the position must stop at each end. The
    // second one also finishes below the box, whose lower edge is at 300 on screen.
    drag({100, 290}, {100, 5});
    EXPECT_EQ(text.scrollY(), text.maxScrollY());
    drag({100, 5}, {100, 590});
    EXPECT_EQ(text.scrollY(), 0);
}

TEST_F(HtmlTextTest, HostileMarkupStaysInsideItsBox)
{
    QString faces;
    for (int i = 0; i < 5000; ++i)
        faces += QStringLiteral("<font face=f%1 size=%2>字</font>").arg(i).arg(i % 40);
    const QString cases[] = {
        QString("<b><font size=+90>字").repeated(50'000),
        QString("<p a=\"").repeated(100'000),
        "<font " + QString("a=b ").repeated(100'000),
        QString("&unknown;<").repeated(20'000) + QChar(0xD800),
        QString("字").repeated(1'000'000),
        faces,
    };
    for (const QString& html : cases) {
        text.setHtml(html);
        text.setScrollY(5000);
        const QRect box = ink(screenshot());
        // The page is neither moved nor scaled here, so pixels and the text's own units agree. An
        // empty box passes too, as a tag that never ends may leave no text.
        EXPECT_TRUE(box.isEmpty() || text.boundingRect().contains(box));
    }
}

} // namespace
} // namespace quillo::test
