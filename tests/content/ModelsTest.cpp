/*
 * Checks how XML becomes records: the parser and field conversions first, then the bookcase and
 * book models, topic navigation and page search. The models are shared instances that setData()
 * fills, and they read and write per-book and per-page status in Settings, so tests store those
 * values before loading. Lists handed out earlier stay valid after a model is refilled. A failed
 * setData() leaves the model empty rather than with its former records.
 */
#include "models/BookCaseDataModel.h"
#include "models/BookDataModel.h"
#include "records/FieldReader.h"
#include "settings/Settings.h"
#include "support/SimulatedLocation.h"
#include "support/TestSupport.h"
#include "utils/GeoInfo.h"

#include <QStringEncoder>

namespace quillo {

namespace {

XmlElement xml(const QByteArray& text)
{
    return XmlElement::parse(text).value();
}

// The record can be replaced while a thumbnail points at this spread, which the search test uses.
struct Spread : ISpread {
    explicit Spread(std::shared_ptr<VoPage> record)
        : record(std::move(record))
    {
    }
    std::shared_ptr<VoPage> data() const override { return record; }

    std::shared_ptr<VoPage> record;
};

TEST(FieldReader, NumbersConvertAndWrap)
{
    const double nan = qQNaN();
    // The columns are the text, the real value with default 7, and the signed and unsigned
    // integers. Integers drop the fraction and wrap at 32 bits: -1.5 gives -1 or 0xFFFFFFFF,
    // 4294967298 is 2^32 + 2 and gives 2, and 2^31 gives INT_MIN.
    const std::tuple<const char*, double, int, quint32> cases[] = {
        {"<n> 800.9 </n>", 800.9, 800, 800},
        {"<n>-1.5</n>", -1.5, -1, 0xFFFFFFFF},
        {"<n>+.5e1</n>", 5, 5, 5},
        {"<n>0x1A</n>", 26, 26, 26},
        {"<n>4294967298</n>", 4294967298, 2, 2},
        {"<n>2147483648</n>", 2147483648, INT_MIN, 0x80000000},
        {"<n>1e999</n>", qInf(), 0, 0},
        {"<n> </n>", 7, 0, 0},
        {"", 7, 0, 0},
        {"<n>12px</n>", nan, 0, 0},
        {"<n>1,000</n>", nan, 0, 0},
        {"<n>inf</n>", nan, 0, 0},
        {"<n>1</n><n>1</n>", nan, 0, 0},
        {"<n><b>1</b></n>", nan, 0, 0},
    };
    for (const auto& [text, real, int32, uint32] : cases) {
        SCOPED_TRACE(text);
        const FieldReader fields(xml(QByteArray("<r>") + text + "</r>"));
        // The default serves only a missing or blank element; other unusable text gives NaN, which
        // ordinary equality would never match.
        EXPECT_THAT(fields.real("n", 7), testing::NanSensitiveDoubleEq(real));
        EXPECT_EQ(fields.int32("n"), int32);
        EXPECT_EQ(fields.uint32("n"), uint32);
    }
}

TEST(XmlElement, ADocumentHasOneRootAndMayBeOfAnyDepth)
{
    for (const char* text : {"", "text", "<a/><b/>", "Error<br/>", "<a/>text", "<a><b></a>"})
        EXPECT_FALSE(XmlElement::parse(text)) << text;
    EXPECT_EQ(xml("\xEF\xBB\xBF<?xml version='1.0'?>\n<!DOCTYPE a><!-- c --><a>書</a>\r\n").text(), "書");
    // The declared encoding is ignored: the bytes are UTF-8 and must be read as such.
    EXPECT_EQ(xml("<?xml version='1.0' encoding='ISO-8859-1'?><a b='書'>書</a>").attribute("b"), "書");
    // UTF-16 is recognised by its byte order mark.
    QStringEncoder wide(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_EQ(xml(wide.encode(u"<a>書</a>")).text(), "書");

    // Parsing, reading, comparing and destroying the tree must not use a stack frame per level.
    // With element content, text() returns the markup including the element's own tags: 3 + 4
    // characters for each of 300,000 levels plus the x, or 2,100,001.
    const int depth = 300'000;
    const QByteArray deep = QByteArray("<n>").repeated(depth) + 'x' + QByteArray("</n>").repeated(depth);
    const XmlElement root = xml("<r>" + deep + "</r>");
    EXPECT_EQ(FieldReader(root).text("n").size(), deep.size());
    EXPECT_TRUE(root.hasSameTreeAs(xml("<r>" + deep + "</r>")));
}

TEST(BookCaseDataModel, OnlyADifferentTreeReplacesTheRecords)
{
    Settings& settings = Settings::getInstance();
    settings.setDownloaded("kept", true);
    // Not a valid status, so loading the bookcase has to turn it into N.
    settings.soBookStatus().setValue("odd", 5);
    // Both books share the id 3, and the lookup returns the first one, in kept.
    const QByteArray books = "<books><book><dbid>3</dbid><directory>kept</directory></book></books>"
                             "<books><book><dbid>3</dbid><directory>odd</directory></book></books>";
    const auto document = [&](const QByteArray& attributes, const QByteArray& name,
                              const QByteArray& more = {}) {
        return xml("<r " + attributes + "><bookCaseInfo><name>" + name + "</name></bookCaseInfo>" + books +
                   more + "</r>");
    };

    BookCaseDataModel& model = BookCaseDataModel::getInstance();
    ASSERT_TRUE(model.setData(document("a='1' b='2'", "書櫃")));
    EXPECT_EQ(model.getBookInfo("3")->directory(), "kept");
    EXPECT_EQ(model.getBookInfo("4"), nullptr);
    EXPECT_EQ(settings.soBookStatus().value("kept"), "Y");
    EXPECT_EQ(settings.soBookStatus().value("odd"), "N");

    const auto first = model.dataBooks();
    // Attribute order, white space around text and blank text between elements make no difference,
    // so the same list is kept.
    ASSERT_TRUE(model.setData(document("b='2' a='1'", " 書櫃\n", "  ")));
    EXPECT_EQ(model.dataBooks(), first);
    // Each document differs from the one before it: an attribute gone, the name shortened, an
    // element added, and that element removed again.
    for (const XmlElement& other : {document("a='1'", "書櫃"), document("a='1'", "書"),
                                    document("a='1'", "書", "<x/>"), document("a='1'", "書")}) {
        // Holding the old list keeps its address in use, so a new list cannot compare equal by
        // chance.
        const auto before = model.dataBooks();
        ASSERT_TRUE(model.setData(other));
        EXPECT_NE(model.dataBooks(), before);
    }

    // A second bookCaseInfo makes the document unusable.
    EXPECT_FALSE(model.setData(document("", "", "<bookCaseInfo/>")));
    EXPECT_TRUE(model.dataBooks()->isEmpty());
    EXPECT_EQ(model.bookCaseInfo()->name(), "");
    EXPECT_EQ(first->size(), 2);
}

TEST(BookDataModel, RecordsFollowTheRulesOfTheirFields)
{
    Settings& settings = Settings::getInstance();
    // Stored before loading: page 2 must keep its Y, while page 1 has no entry and gets N.
    settings.soPageSnapshotRenewStatus().setValue("2", "Y");
    BookDataModel& model = BookDataModel::getInstance();
    ASSERT_TRUE(model.setData(xml(R"(<r>
        <book><dbid>9</dbid><pubDate>soon</pubDate><bookWidth>800</bookWidth><bookHeight>600</bookHeight></book>
        <topics><topic dbid=" 1" subject="山" rank="2"><brief> 　高 </brief></topic></topics>
        <pages><page>
            <pageDBID>1</pageDBID><titleColorL>#a0b1c2</titleColorL><bgColorR>0x112233</bgColorR><bgColorL>#</bgColorL>
            <bgSoundRepeatCount>-1</bgSoundRepeatCount><geoInfoSearchable>y</geoInfoSearchable>
            <content><obj><objType>flv</objType><url>http://a</url><width>5</width><bgColor>#fff000</bgColor></obj></content>
            <content><obj>
                <objType>mp3</objType><link>1</link><url>http://b</url><dragable>Y</dragable>
                <descriptionHtml><![CDATA[<p>a]]>&lt;/p&gt;</descriptionHtml>
                <subItems><subItem><image>s1.png</image></subItem><subItem/></subItems>
            </obj></content>
        </page></pages>
        <pages><page><pageDBID>2</pageDBID></page></pages></r>)"),
                              "folder"));

    EXPECT_EQ(model.dataBook()->bookDBID(), "9");
    // Height over width: 600 / 800.
    EXPECT_EQ(model.ratioHW(), 0.75);
    settings.soPubDate().flush();
    // The date "soon" is no number and is stored as NaN, which is distinct from having no date.
    EXPECT_THAT(settings.storedPubDate("folder"), testing::Optional(testing::IsNan()));
    const VoTopic& topic = *model.topics()->at(0);
    // Attributes keep their spaces, as in " 1". Element text loses ordinary white space at its
    // ends but keeps the ideographic space.
    EXPECT_EQ(std::tuple(topic.dbid(), topic.subject(), topic.rank(), topic.brief()),
              std::tuple(" 1", "山", 2u, "　高"));

    const VoPage& page = *model.dataPages()->at(0);
    // Page colours change a leading # to 0x, and a lone # becomes empty. The item colour further
    // down keeps its #.
    EXPECT_EQ(std::tuple(page.titleColorL(), page.bgColorR(), page.bgColorL()),
              std::tuple("0xa0b1c2", "0x112233", ""));
    EXPECT_EQ(page.bgSoundRepeatCount(), 0xFFFFFFFF);
    // A lower-case y does not count as yes.
    EXPECT_FALSE(page.geoInfoSearchable());
    EXPECT_FALSE(page.snapshotRenewStatus());
    EXPECT_TRUE(model.dataPages()->at(1)->snapshotRenewStatus());
    EXPECT_EQ(settings.soPageSnapshotRenewStatus().value("1"), "N");
    // The default lies outside the valid range of longitudes, so it cannot pass for a place.
    EXPECT_EQ(VoPage().longitude(), 999);
    EXPECT_FALSE(settings.soPageSnapshotRenewStatus().contains(""));

    ASSERT_EQ(page.numItems(), 2u);
    const VoItem& video = *page.items()[0];
    const VoItem& sound = *page.items()[1];
    // The first item has no link element and its url stays empty; the second has link 1 and keeps
    // its own.
    EXPECT_EQ(std::tuple(video.objType(), video.url(), video.w(), video.bgColor()),
              std::tuple("video", "", 5, "#fff000"));
    EXPECT_EQ(std::tuple(video.lineHeight(), video.targetBookDBID(), video.alpha()), std::tuple(3, "0", 0));
    // The CDATA section and the escaped text after it are joined into one string.
    EXPECT_EQ(std::tuple(sound.objType(), sound.url(), sound.descriptionHtml(), sound.dragable()),
              std::tuple("sound", "http://b", "<p>a</p>", true));
    // An empty subItem still counts.
    ASSERT_EQ(sound.subItems().size(), 2u);
    EXPECT_EQ(sound.subItems()[0]->image, "s1.png");

    const auto pages = model.dataPages();
    EXPECT_FALSE(model.setData(xml("<r><book/><book/></r>"), "other"));
    // The folder name of the failed call is not taken over either.
    EXPECT_EQ(model.dataBook()->bookDirectory(), "");
    EXPECT_TRUE(model.dataPages()->isEmpty());
    EXPECT_EQ(pages->size(), 2);
}

TEST(BookDataModel, TopicStepsLandOnTheRightSpreadOrNowhere)
{
    // Topic C has no spreads, and X is no topic.
    const std::tuple<char, const char*, const char*> steps[] = {
        {'0', "-1", "1"}, {'A', "-1", "5"},  {'0', "1", "3"},  {'A', "-1", "5"},
        {'0', "1", "5"},  {'B', "1", "-1"},  {'0', "5", "7"},  {'X', "-1", "-1"},
        {'0', "-1", "9"}, {'D', "-1", "-1"}, {'0', "9", "-1"},
    };
    QByteArray pages;
    for (int id = 0; const auto& step : steps) {
        // Ids are numbered from 0, so the id of a page equals its position.
        pages += "<page><pageDBID>" + QByteArray::number(id++) + "</pageDBID><topicDBID>" +
                 std::get<0>(step) + "</topicDBID></page>";
    }
    BookDataModel& model = BookDataModel::getInstance();
    ASSERT_TRUE(model.setData(xml("<r><book/><topics><topic dbid='A'/><topic dbid='B'/><topic dbid='C'/>"
                                  "<topic dbid='D'/></topics><pages>" +
                                  pages + "</pages></r>"),
                              "folder"));
    std::vector<std::unique_ptr<Spread>> spreads;
    for (const auto& page : *model.dataPages()) {
        // Each spread is allocated separately, so the raw pointers in the thumbnails stay valid as
        // the vector grows.
        spreads.push_back(std::make_unique<Spread>(page));
        const auto topic = std::ranges::find(*model.topics(), page->topicDBID(), &VoTopic::dbid);
        if (topic != model.topics()->end())
            (*topic)->addPage(std::make_shared<PageThumbnail>(spreads.back().get()));
    }

    for (int position = 0; const auto& [topic, previous, next] : steps) {
        const VoPage& page = *model.dataPages()->at(position);
        EXPECT_EQ(model.getPrevTopicPageDBID(position, page), previous) << position;
        EXPECT_EQ(model.getNextTopicPageDBID(position, page), next) << position;
        ++position;
    }

    // The thumbnails are still in their topics, but their spreads are gone. The step that led to
    // page 5 must now give -1 instead of following a dead pointer.
    spreads.clear();
    EXPECT_EQ(model.getNextTopicPageDBID(1, *model.dataPages()->at(1)), "-1");
}

TEST(PageThumbnail, ASearchNeedsBothTheKeywordAndThePlace)
{
    test::SimulatedLocation location;
    const QByteArray searchable = "<geoInfoSearchable>Y</geoInfoSearchable>";
    const QByteArray rest = "<titleR>Große Reise</titleR><content><obj>" + searchable +
                            "<longitude>1</longitude><latitude>0</latitude><description>玉山</description>"
                            "<descriptionHtml>hidden</descriptionHtml></obj></content></page>";
    Spread spread(std::make_shared<VoPage>(xml("<page>" + searchable + rest)));
    PageThumbnail thumbnail(&spread);
    const auto matches = [&](const QString& keyword, double radius) {
        thumbnail.search(keyword, radius);
        return thumbnail.isMatch();
    };
    // Without a fix the distance is unknown, so even an enormous radius matches nothing.
    EXPECT_FALSE(matches("", 1e9));

    location.moveTo(0, 0);
    // A radius of 0 leaves only the keyword to decide. Keywords are not trimmed: one space is
    // found in the title, two are not. Matching folds case, so "grosse r" finds "Große R", and
    // descriptionHtml is not searched. The item lies one degree away, about 111,319 metres, so
    // 112e3 reaches it and 111e3 does not.
    const std::tuple<const char*, double, bool> cases[] = {
        {"", 0, true},         {" ", 0, true},         {"  ", 0, false},     {"　", 0, false},
        {"grosse r", 0, true}, {"玉山", 0, true},      {" 玉山", 0, false},  {"hidden", 0, false},
        {"玉山", 112e3, true}, {"玉山", 111e3, false}, {"海", 112e3, false},
    };
    for (const auto& [keyword, radius, expected] : cases)
        EXPECT_EQ(matches(keyword, radius), expected) << keyword << " within " << radius;

    // Here only the item is searchable, not the page, and that is not enough. The thumbnail has to
    // read the new record rather than remember the old one.
    spread.record = std::make_shared<VoPage>(xml("<page>" + rest));
    EXPECT_FALSE(matches("", 112e3));
}

} // namespace

} // namespace quillo
