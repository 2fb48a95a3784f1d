/*
 * Checks the sample bookcase on disk with XPath queries. The files that its XML documents name
 * must match its update lists and have content, and references between pages and objects must have
 * targets. Both tests take the book ids from bookCase.xml and go on to the index.xml of each book.
 */
#include "support/TestSupport.h"

#include <QFileInfo>

#include <pugixml.hpp>

namespace quillo::test {
namespace {

using testing::Contains;
using testing::IsSubsetOf;
using testing::UnorderedElementsAreArray;

QString samplePath(const QString& path)
{
    return QStringLiteral(QUILLO_SAMPLE_FOLDER "/") + path;
}

/// The distinct values of an expression, taken at each node that a path selects.
QStringList select(const QString& file, const char* path, const char* expression = "string(.)")
{
    // A failed load is recorded but does not end the call, so the query still runs, on whatever
    // was parsed.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(qPrintable(samplePath(file)))) << qPrintable(file);
    QStringList values;
    for (const pugi::xpath_node& node : document.select_nodes(path))
        values += QString::fromStdString(pugi::xpath_query(expression).evaluate_string(node));
    // The matchers count elements, so a picture that two pages share must appear once here, as in
    // the update list.
    values.removeDuplicates();
    return values;
}

QStringList bookIds()
{
    const QStringList ids = select("bookcases/sample/bookCase.xml", "//book/dbid");
    // Without this, an empty list would let the loops over the books pass with nothing checked.
    EXPECT_FALSE(ids.isEmpty());
    return ids;
}

QString indexOf(const QString& book)
{
    return "books/pub" + book + "/index.xml";
}

void expectListedAndPresent(const QStringList& named, const QString& list, const QString& folder)
{
    EXPECT_THAT(select(list, "//item", "concat(folder, fileName)"), UnorderedElementsAreArray(named));
    // The size of a missing file is 0, so one comparison catches both absent and empty files.
    for (const QString& name : named)
        EXPECT_GT(QFileInfo(samplePath(folder + name)).size(), 0) << qPrintable(folder + name);
}

TEST(SampleBookcase, ListsAndHoldsExactlyTheFilesThatItsDocumentsName)
{
    expectListedAndPresent(select("bookcases/sample/bookCase.xml", "//coverFile"),
                           "bookcases/sample/updatelist.xml", "covers/pubsample/");

    const QStringList books = bookIds();
    for (const QString& book : books) {
        const QString folder = "books/pub" + book + '/';
        const QStringList named = select(
            indexOf(book), "//coverFile | //backCoverFile | //bgImgL | //bgImgR | //thumbnailL | "
                           "//thumbnailR | //snapshot | //bgSound | //fileName | //preImage | //image");
        expectListedAndPresent(named, folder + "updatelist.xml", folder);
    }
}

TEST(SampleBookcase, EveryJumpAndSwitchLeadsSomewhere)
{
    const QStringList books = bookIds();
    for (const QString& book : books) {
        const QString index = indexOf(book);
        EXPECT_THAT(select(index, "//indexPageDBID"), IsSubsetOf(select(index, "//pageDBID")));
        // The pair is compared as one string: an object with item 7 and sub-item 2 gives "7:2",
        // which needs a subItem whose parent is 7 and whose state is 2.
        EXPECT_THAT(
            select(index, "//obj[multObjItemDBID]", "concat(multObjItemDBID, ':', multObjSubItemDBID)"),
            IsSubsetOf(select(index, "//subItem", "concat(parentDBID, ':', stateDBID)")));

        const QStringList jumps =
            select(index, "//obj[targetPageDBID]", "concat(targetBookDBID, ':', targetPageDBID)");
        for (const QString& jump : jumps) {
            const QStringList target = jump.split(u':');
            // Book 0 means the book that holds the jump: "0:12" looks for page 12 in the same
            // index, "3:12" in that of book 3.
            EXPECT_THAT(select(indexOf(target[0] == "0" ? book : target[0]), "//pageDBID"),
                        Contains(target[1]));
        }
    }
}

} // namespace
} // namespace quillo::test
