/*
 * Leads one running application through its shelf, book, topics, viewers and collections, and can
 * save a numbered picture at each stop. The visits build on one another: the shelf visit leaves
 * book 4 open for those that follow, and the viewer visit collects the items that the last one
 * drags. Without a picture folder the same steps and checks run, and nothing is saved.
 */
#include "collection/CollectionItemRendererMobile2.h"
#include "core/Capabilities.h"
#include "journeys/Journey.h"
#include "models/BookDataModel.h"
#include "support/SimulatedLocation.h"
#include "topic/GeoController.h"

#include <QDeadlineTimer>

#include <filesystem>

namespace quillo::test {
namespace {

/// Visits every screen with the sample bookcase. scripts/screenshots has it take a picture of each, by
/// setting QUILLO_TOUR to "<width> <height> <dots per inch> <screen's longer side> <folder>".
class Sample : public Journey {
protected:
    Sample()
    {
        // The sample goes straight into the service's folder, so the test calls restart(), which
        // launches without publishing; start() would publish the small bookcase. The copy throws
        // if a file is already there.
        std::filesystem::copy(QUILLO_SAMPLE_FOLDER, service.folder().toStdString(),
                              std::filesystem::copy_options::recursive);
        // Only the number of books matters here: openBook() takes its limit from it, so 7 allows
        // up to 6 steps in either direction.
        bookcase.books.resize(7);
        if (const QString tour = qEnvironmentVariable("QUILLO_TOUR"); !tour.isEmpty()) {
            const auto number = [&](int field) { return tour.section(' ', field, field).toInt(); };
            resizeStage(number(0), number(1));
            Capabilities::current().screenDPI = number(2);
            Capabilities::current().screenResolutionX = number(3);
            // Takes everything from the fifth field on, so the folder's name may contain spaces.
            _folder = tour.section(' ', 4);
        }
    }

    void look(const char* name)
    {
        const QImage picture = screenshot();
        // The counter rises only when a picture is saved; the first is "01-shelf.png".
        if (!_folder.isEmpty())
            picture.save(QString("%1/%2-%3.png").arg(_folder).arg(++_pictures, 2, 10, QChar('0')).arg(name));
    }

    /// Gives decoders and the web engine time to draw, which only a picture needs.
    void lookLater(const char* name)
    {
        // With no folder the deadline has passed at once and costs no time.
        const QDeadlineTimer drawn(_folder.isEmpty() ? 0s : 3s);
        EXPECT_TRUE(waitUntil([&] { return drawn.hasExpired(); }));
        look(name);
    }

    /// Turns to the first item of the open book that `suits`, and returns where it is.
    QPointF turnTo(const std::function<bool(const VoItem&)>& suits)
    {
        // Searches the data in page order, so the item's page need not be open yet. If nothing
        // suits, the test is marked as failed and the point (0, 0) is returned, which the caller
        // will still click.
        for (const auto& page : *BookDataModel::getInstance().dataPages()) {
            for (const auto& item : page->items()) {
                if (suits(*item)) {
                    shell().rezi()->jumpToPageDBID(page->pageDBID());
                    advance(4s);
                    // Beside the middle, where a start button may be.
                    return shell().rezi()->mapToScene({item->x() + item->w() / 4, item->y() + item->h() / 2});
                }
            }
        }
        ADD_FAILURE() << "The book has no such item";
        return {};
    }

    void openViewer(const QString& kind)
    {
        doubleClick(turnTo(
            [&](const VoItem& item) { return item.objType() == kind && item.doubleClickEnable() == "Y"; }));
        settle();
        EXPECT_TRUE(shell().panelFlows().openViewer()) << kind.toStdString();
    }

    void visitShelf();
    void visitBook();
    void visitTopics();
    void visitViewer();
    void visitCollections();

    SimulatedLocation location;

private:
    QString _folder;
    int _pictures = 0;
};

void Sample::visitShelf()
{
    look("shelf");
    // Holding back one sound file keeps the download under way for its picture. push() is needed
    // because choose() would wait for the loading to end.
    service.fail("GetBookItemFile*.mp3", ServiceFault::stall(), 1);
    push("下載");
    ASSERT_TRUE(advanceUntil([&] { return service.heldBackCount() == 1; }));
    look("downloading");
    service.resume();
    settle();
    ASSERT_EQ(place(), "4:0");
    look("cover");

    chooseFromMenu("回書櫃");
    look("shelf-downloaded");
    choose("清除");
    look("question");
    choose("取消");
    // One failed request is enough for the error message, and settle() accepts that as rest; later
    // requests succeed again.
    service.fail("GetBookPubDate", ServiceFault::status(), 1);
    choose("重新下載");
    look("failure");
    choose("確定");
    // The book is left open for the visits that follow.
    openBook("4");
}

void Sample::visitBook()
{
    advance(4s);
    hit(Qt::Key_Right);
    look("contents");
    // hit() would wait until the page has turned; 170 ms stops in mid-turn.
    pressKey(Qt::Key_Right);
    advance(170ms);
    look("turning");
    settle();
    moveMouse({stage()->width() / 2, 1});
    advance(1s);
    look("header");

    click(turnTo([](const VoItem& item) { return !item.url().isEmpty(); }));
    ASSERT_TRUE(shell().panelFlows().htmlPanel().isOnStage());
    // The link in the book names the edition's own service, which is not the one that runs here.
    shell().panelFlows().htmlPanel().setLocation(service.rootUrl() + '/');
    lookLater("web");
    choose("關閉");
}

void Sample::visitTopics()
{
    chooseFromMenu("主題");
    advance(4s);
    lookLater("topics");

    // The simulated position must be set before the icon is pressed.
    location.moveTo(120.81, 23.51);
    const QQuickItem* geoIcon = shell().topicPanel().part<GeoController>("geoController")->part("geoIcon");
    press(centreOf(geoIcon));
    advance(1s);
    // The button stays down while the picture is taken, and is released where the pointer then is.
    glideTo(centreOf(geoIcon) + QPointF(160, 0));
    look("radius");
    release(stage()->pointerPosition());
    // Ends the search by distance, so that the keyword is tried on its own.
    choose("清除搜尋");

    click(shell().topicPanel().part("txtKeyword"));
    type("雲海");
    hit(Qt::Key_Return);
    look("search");
    chooseFromMenu("回到書本");
}

void Sample::visitViewer()
{
    for (const char* kind : {"image", "text", "sound", "video"}) {
        openViewer(kind);
        lookLater(QByteArray("viewer-").append(kind));
        // Not every viewer need offer collecting or the full screen, so both are tried only where
        // their button is in reach.
        if (button("加入收藏盒"))
            choose("加入收藏盒");
        if (button("全螢幕")) {
            // The full screen may change the window's size, so it is noted first and restored for
            // the pictures that follow.
            const QSize size = stage()->window()->size();
            choose("全螢幕");
            lookLater("full-screen");
            hit(Qt::Key_Escape);
            resizeStage(size.width(), size.height());
        }
        choose("關閉");
    }
}

void Sample::visitCollections()
{
    chooseFromMenu("我的收藏");
    CollectionBox& panel = shell().collectionBox();
    choose("新增收藏盒");
    look("new-box");
    click(panel.part<LayoutHost>("bcNewCat")->part("txtCatName"));
    type("想去的地方");
    click(panel.part<LayoutHost>("bcNewCat")->part("btnAddItem"));
    settle();
    look("collections");

    const auto tiles = descendants<CollectionItemRendererMobile2>(&panel);
    // The tiles come from the items collected in visitViewer().
    ASSERT_GE(tiles.size(), 2u);
    press(centreOf(tiles.front()->part("btnDrag")));
    glideTo(centreOf(panel.part("lstCollectionItems")));
    look("dragging");
    release(stage()->pointerPosition());
}

TEST_F(Sample, EveryScreenShowsIt)
{
    restart();
    // A fatal failure in a visit ends only that visit. Here it ends the test, since the others
    // need the book that this one opens.
    ASSERT_NO_FATAL_FAILURE(visitShelf());
    visitBook();
    visitTopics();
    visitViewer();
    visitCollections();
}

} // namespace
} // namespace quillo::test
