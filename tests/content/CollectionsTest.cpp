/*
 * Checks that CollectionDataModel restores its boxes and items from a JSON store and writes each
 * change back without being told to. Both tests write the store file before they ask for the
 * model, since its contents decide what the model starts with. Changes are then made on boxes,
 * items and lists directly, and saved() reads the file again. An item is tied to its box by
 * catIndex, which follows the position of the box in the list.
 */
#include "core/Storage.h"
#include "models/CollectionDataModel.h"
#include "records/VoItem.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quillo {

namespace {

using testing::ElementsAre;

QString storePath()
{
    return Storage::instance().directory() + "/stores/QuillosCollection.json";
}

// What the next run would find after a crash a second from now: "index:field" for each record.
QStringList saved(const char* list, const char* field)
{
    // Gives a delayed save the time to run; reading at once could miss it.
    test::advance(1s);
    QStringList entries;
    // toArray() gives an empty array for a missing or wrongly typed list, which then reads as no
    // entries.
    const QJsonArray records = Store(storePath()).value(list).toArray();
    for (const QJsonValue& record : records)
        entries.append(record["catIndex"].toString() + ':' + record[field].toString());
    return entries;
}

TEST(Collections, EveryChangeReachesTheDiskByItself)
{
    // Neither value is usable, so the model must fall back to its single default box without
    // items.
    test::writeFile(storePath(), R"({"collectionCats": "no list", "collectionItems": [7]})");
    CollectionDataModel& model = CollectionDataModel::getInstance();
    ASSERT_EQ(model.collectionCats().size(), 1);
    EXPECT_TRUE(model.defaultCat()->items().isEmpty());

    const auto box = std::make_shared<VoCollectionCat>();
    model.collectionCats().append(box);
    EXPECT_THAT(saved("collectionCats", "catName"), ElementsAre("0:待分類", "1:"));
    // The setter alone must trigger a save; the model is not called.
    box->setCatName("山");
    EXPECT_THAT(saved("collectionCats", "catName"), ElementsAre("0:待分類", "1:山"));

    // The width is no number and becomes 0, and flv is stored as video.
    const VoItem source(
        *XmlElement::parse("<obj><objType>flv</objType><width>wide</width><height>50</height></obj>"));
    // Created with catIndex "-1", the item is saved under "1" once it is in the second box.
    const auto item = std::make_shared<VoCollectionItem>("-1", source);
    EXPECT_EQ(std::pair(item->w(), item->h()), std::pair(0.0, 50.0));
    box->addItem(item);
    EXPECT_THAT(saved("collectionItems", "objType"), ElementsAre("1:video"));
    item->setBookRootDir("/book/");
    EXPECT_THAT(saved("collectionItems", "bookRootDir"), ElementsAre("1:/book/"));

    // The item is untouched, but its box moves from position 1 to 0 and the saved index has to
    // follow.
    model.collectionCats().move(1, 0);
    EXPECT_THAT(saved("collectionItems", "objType"), ElementsAre("0:video"));
    // Removal straight from the list has to be noticed as well.
    box->items().takeAt(0);
    EXPECT_THAT(saved("collectionItems", "objType"), testing::IsEmpty());
}

TEST(Collections, ItemsJoinTheirBoxesWholeAndOrphansAreDropped)
{
    const QByteArray whole = R"({"catIndex": "0", "bookRootDir": "/b/", "objID": "o", "objType": "image",
        "preImage": "p", "fileName": "f", "subject": "s", "description": "d", "descriptionHtml": "<b>",
        "doubleClickEnable": "Y", "w": 1.5, "h": 2})";
    // The items are out of box order, and the one with index 5 has no box.
    test::writeFile(storePath(), R"({
        "collectionCats": [{"catIndex": "0", "catName": "山", "rank": 4}, {"catIndex": "1", "editable": false}],
        "collectionItems": [{"catIndex": "1", "objType": "mp3"}, {"catIndex": "5"}, )" +
                                     whole + "]}");

    CollectionDataModel& model = CollectionDataModel::getInstance();
    ASSERT_EQ(model.collectionCats().size(), 2);
    // The default box is the one stored with editable false, here the second, not simply the
    // first.
    EXPECT_EQ(model.defaultCat(), model.collectionCats().at(1));
    EXPECT_EQ(model.collectionCats().at(0)->clone()->rank(), 4u);

    model.saveData();
    EXPECT_THAT(saved("collectionItems", "objType"), ElementsAre("0:image", "1:sound"));
    // Compares the whole object, so a field lost, added or changed on the way through the model
    // fails here.
    EXPECT_EQ(Store(storePath()).value("collectionItems")[0], QJsonDocument::fromJson(whole).object());
}

} // namespace

} // namespace quillo
