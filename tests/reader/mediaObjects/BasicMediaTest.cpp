/*
 * Puts text, image and multi-state items and the loading indicator on a stage and checks their
 * clicks, colours, pictures, layout and unloading. Items are described by string fields, much as a
 * book would supply them, so many cases feed in malformed or extreme values. Loading is a separate
 * step after placing: an item ignores clicks until then, and it reports either loaded or failed.
 */
#include "events/BookPageEvent.h"
#include "events/PageEvent.h"
#include "mediaObjects/LoadingCir.h"
#include "mediaObjects/MediaImage.h"
#include "mediaObjects/MediaStates.h"
#include "mediaObjects/MediaText.h"
#include "reader/mediaObjects/MediaObjectTest.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

using BasicMediaTest = MediaObjectTest;

TEST_F(BasicMediaTest, AClickRunsTheActionsThatTheItemAsksFor)
{
    constexpr EventType page = PageEvent::JUMP_TO_PAGE;
    constexpr EventType book = BookPageEvent::JUMP_TO_BOOK_PAGE;
    constexpr EventType link = MediaObjectEvent::MEDIA_CLICK;
    constexpr EventType state = MediaObjectEvent::MEDIA_MULTI_STATES_CLICK;
    // A page jump needs a page other than "0" and a valid part: "X" or no part gives nothing. A
    // book ID turns the page jump into a book jump. A link is sent in addition to a jump, and
    // after it, but in place of a state switch. For a state switch the object must not be "0",
    // while the sub-item may be.
    const std::pair<ItemFields, std::vector<EventType>> cases[] = {
        {{{"targetPageDBID", "0"}, {"targetPagePart", "L"}}, {}},
        {{{"targetPageDBID", "7"}, {"targetPagePart", "X"}}, {}},
        {{{"targetPageDBID", "7"}}, {}},
        {{{"targetPageDBID", "7"}, {"targetPagePart", "L"}}, {page}},
        {{{"targetPageDBID", "7"}, {"targetPagePart", "L"}, {"targetBookDBID", "3"}}, {book}},
        {{{"targetPageDBID", "7"}, {"targetPagePart", "L"}, {"link", "Y"}, {"url", "a"}}, {page, link}},
        {{{"multObjItemDBID", "5"}, {"multObjSubItemDBID", "0"}}, {state}},
        {{{"multObjItemDBID", "0"}, {"multObjSubItemDBID", "1"}}, {}},
        {{{"multObjItemDBID", "5"}, {"multObjSubItemDBID", "1"}, {"link", "Y"}, {"url", "a"}}, {link}},
    };
    // The jumps are heard on the object, the others by its ancestors.
    EventLog log(stage(), {page, book, link, state});
    for (const auto& [fields, expected] : cases) {
        // The object is new in each round, so the log has to be attached to it again to hear its
        // jumps.
        log.watch(&place<MediaText>(fields), {page, book});
        click(middle);
        EXPECT_TRUE(log.isEmpty()) << "before it has loaded";

        media->loadContent();
        click(middle);
        EXPECT_EQ(log.take(), expected) << QStringList(fields.values()).join(' ').toStdString();
        // The hand cursor has to appear exactly when a click would do something.
        EXPECT_EQ(media->handCursor(), !expected.empty());
    }
}

TEST_F(BasicMediaTest, TheActionsCarryTheirTargets)
{
    load<MediaText>({{"targetBookDBID", "3"},
                     {"targetPageDBID", "7"},
                     {"targetPagePart", "L"},
                     {"multObjItemDBID", "5"},
                     {"multObjSubItemDBID", "s1"}});
    QStringList ids;
    addEventListener(media.get(), BookPageEvent::JUMP_TO_BOOK_PAGE, stage(), [&](BookPageEvent& event) {
        // The item names no source, so both source IDs arrive as "0".
        ids << event.targetBookDBID << event.targetPageDBID << event.sourceBookDBID << event.sourcePageDBID;
    });
    addEventListener(media.get(), MediaObjectEvent::MEDIA_MULTI_STATES_CLICK, stage(),
                     [&](MediaObjectEvent& event) {
                         // std::get throws if the event carries another kind of data, so a wrong
                         // payload fails the test too.
                         const auto& wanted = std::get<MediaObjectEvent::StateSwitch>(event.objData);
                         ids << wanted.multObjItemDBID << wanted.multObjSubItemDBID;
                     });
    tap(middle);
    EXPECT_THAT(ids, ElementsAre("3", "7", "0", "0", "5", "s1"));
}

TEST_F(BasicMediaTest, OnlyACapitalYAllowsADoubleClick)
{
    EventLog log(stage(), {MediaObjectEvent::MEDIA_DOUBLE_CLICK});
    for (const QString flag : {"y", "N", "Y"}) {
        load<MediaText>({{"doubleClickEnable", flag}});
        doubleClick(middle);
        EXPECT_EQ(log.take().size(), flag == "Y" ? 1 : 0);
    }
}

TEST_F(BasicMediaTest, ColoursAreReadAsHexadecimalNumbers)
{
    // The digits are read as one number, so "#F80" is 0x000F80 and is not widened to FF8800 as in
    // CSS. Text that is no number gives 0, black.
    const std::pair<QString, QRgb> cases[] = {
        {"#FFCC33", 0xFFCC33}, {"0xFFCC33", 0xFFCC33}, {"FFCC33", 0xFFCC33}, {"#F80", 0x000F80}, {"pink", 0}};
    // On white, the black expected for "pink" can be told from no background at all. The exact
    // match also shows that an alpha of 10 does not fade a text's background.
    stage()->window()->setColor(Qt::white);
    for (const auto& [text, rgb] : cases) {
        load<MediaText>({{"bgColor", text}, {"alpha", "10"}});
        EXPECT_THAT(colorAt(middle), isColor(rgb, 0)) << text.toStdString();
    }
}

TEST_F(BasicMediaTest, AnImageShowsItsPreviewFittedInsideItsBorder)
{
    load<MediaImage>({{"fileName", "blue.png"},
                      {"preImage", "red.png"},
                      {"bgColor", "#FFFFFF"},
                      {"alpha", "50"},
                      {"borderWidth", "4"},
                      {"borderColor", "#00FF00"}});
    EXPECT_THAT(reports.take(), ElementsAre(loaded));
    // Red at 50 percent over black is 255 / 2, rounded to 128. The preview is used although
    // fileName names a blue picture.
    EXPECT_THAT(colorAt(middle), isColor({128, 0, 0}));
    // The item spans x 100 to 300, and the fitted picture leaves its sides bare, where bgColor is
    // not painted. The border on the edge at 300 keeps its full green despite the alpha.
    EXPECT_THAT(colorAt({120, 150}), isColor(Qt::black));
    EXPECT_THAT(colorAt({300, 150}), isColor(Qt::green));

    // The item now spans 100 to 500, so x 300 turns from border to picture centre and the border
    // moves to 500.
    media->setSize(400, 100);
    EXPECT_THAT(colorAt({300, 150}), isColor({128, 0, 0}));
    EXPECT_THAT(colorAt({500, 150}), isColor(Qt::green));
}

TEST_F(BasicMediaTest, AnImageThatCannotBeShownFails)
{
    writeBookFile("broken.png", "no picture");
    // This is a valid picture, so its failure below comes from a path that leaves the book's
    // folder and not from the content.
    writeBookFile("../../outside.png", publishing::solidPicture(Qt::red));
    QByteArray enormous = publishing::jpeg(QImage(1, 1, QImage::Format_Mono));
    // In a JPEG frame header the FF C0 marker is followed by two bytes of length and one of
    // precision, so height and width start 5 bytes in. Only the claimed size changes, and the load
    // has to fail on that.
    enormous.replace(enormous.indexOf("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60"); // 60000 by 60000.
    writeBookFile("enormous.jpg", enormous);

    for (const QString name : {"missing.png", "broken.png", "../../outside.png", "enormous.jpg"}) {
        load<MediaImage>({{"fileName", name}, {"bgColor", "#FFFFFF"}});
        EXPECT_THAT(reports.take(), ElementsAre(failed)) << name.toStdString();
        EXPECT_TRUE(media->childItems().isEmpty());
    }
    load<MediaImage>({{"preImage", "red.png"}});
    EXPECT_THAT(reports.take(), ElementsAre(failed));
}

TEST_F(BasicMediaTest, AnObjectWithoutAUsablePlaceOrSizeShowsNothing)
{
    const QImage empty = screenshot();
    const ItemFields cases[] = {{{"x", "left"}},      {{"y", "-1e300"}},    {{"width", "wide"}},
                                {{"height", "-100"}}, {{"width", "1e300"}}, {{"height", "Infinity"}}};
    for (ItemFields fields : cases) {
        // Has to come before the insert: first() gives the value of the lowest key, which is the
        // field under test only while the map holds nothing else.
        SCOPED_TRACE(fields.first().toStdString());
        fields.insert({{"fileName", "red.png"},
                       {"descriptionHtml", "<font color='red'>文字</font>"},
                       {"bgColor", "#FFFFFF"},
                       {"borderWidth", "1e300"},
                       {"borderColor", "#FFFFFF"}});
        load<MediaImage>(fields);
        EXPECT_TRUE(screenshot() == empty);
        load<MediaText>(fields);
        EXPECT_TRUE(screenshot() == empty);
        load<MediaStates>(fields, {"red.png"});
        EXPECT_TRUE(screenshot() == empty);
    }
}

TEST_F(BasicMediaTest, ATextIsBuiltOnceAndUnloadsToItsFirstLine)
{
    load<MediaText>(
        {{"descriptionHtml", QString("第一行<br>line two<br>").repeated(9)}, {"bgColor", "FFFFFF"}});
    // A second load reports loaded again but must reuse the text that is there, hence two reports
    // and one HtmlText.
    media->loadContent();
    EXPECT_THAT(reports.take(), ElementsAre(loaded, loaded));
    EXPECT_EQ(descendants<HtmlText>(media.get()).size(), 1);

    const QImage atTheTop = screenshot();
    // Nine repeats make eighteen lines, more than fit, so dragging up by 35 scrolls the text. The
    // unload has to undo that.
    drag(middle, middle - QPointF(0, 35));
    EXPECT_FALSE(screenshot() == atTheTop);
    media->unload();
    EXPECT_TRUE(screenshot() == atTheTop);
}

TEST_F(BasicMediaTest, TheLoadingIndicatorTurnsOnlyWhileItCanBeSeen)
{
    LoadingCir indicator;
    addChild(stage(), &indicator);
    advance(260ms);
    EXPECT_EQ(indicator.angle(), 90);

    indicator.setVisible(false);
    // An idle clock shows that hiding stops the timer; removal from the stage is checked the same
    // way below.
    EXPECT_TRUE(Clock::instance().isIdle());
    indicator.setVisible(true);
    removeFromParent(&indicator);
    EXPECT_TRUE(Clock::instance().isIdle());

    addChild(stage(), &indicator);
    advance(90ms);
    // The angle is kept while the indicator is off the stage: it goes on from 90 by one step of 30
    // and does not restart at 0.
    EXPECT_EQ(indicator.angle(), 120);
}

} // namespace
} // namespace quillo::test
