/*
 * Builds the sample bookcase and publishes it together with a small web page. The issues become
 * books through magazine(), publish() writes those with the bookcase's documents, and the web
 * page's pictures are drawn last. Both parts go into the same service folder.
 */
#include "sample/SampleBookcase.h"

#include "sample/art/Highlands.h"
#include "sample/art/Towns.h"
#include "sample/art/Waters.h"
#include "sample/issues/Issues.h"
#include "sample/layout/Magazine.h"
#include "sample/layout/SpreadDraft.h"

#include <QResource>

namespace quillo::sample {

using namespace publishing;

namespace {

// The page comes from the program's resources, while its pictures are drawn afresh: one wide
// banner of 1400 by 560 and three cards of equal size.
void publishWebPage(const QString& folder)
{
    constexpr QSize card(360, 240);
    publishWebFile("index.html", QResource(":/sample/web/index.html").uncompressedData(), folder);
    publishWebFile("summit.jpg", printed(summit(dawn), {1400, 560}), folder);
    publishWebFile("lake.jpg", printed(alpineLake(noon), card), folder);
    publishWebFile("town.jpg", printed(hillTown(dusk), card), folder);
    publishWebFile("cape.jpg", printed(cape(morning), card), folder);
}

} // namespace

void publishSample(const QString& folder, const QString& rootUrl)
{
    // The shelf opens on its middle cover, so the longest issue stands there.
    const QList<Issue> series{birdsIssue(), seaIssue(), streetsIssue(), mountainsIssue(),
                              starsIssue(), teaIssue(), marketIssue()};
    // The first category lists all seven ids in the order of the series, and the other two divide
    // them into four and three. The lists are kept by hand, so a change to the series has to be
    // repeated here.
    Bookcase bookcase{.id = "sample",
                      .name = "島嶼誌",
                      .date = 20241001,
                      .categories = {{"全部刊物",
                                      {ids::birds, ids::sea, ids::streets, ids::mountains, ids::stars,
                                       ids::tea, ids::market}},
                                     {"山海自然", {ids::birds, ids::sea, ids::mountains, ids::stars}},
                                     {"人文風土", {ids::streets, ids::tea, ids::market}}}};
    // Each magazine is given the whole series, so the list must be complete before the first one
    // is made.
    for (const Issue& issue : series)
        bookcase.books += magazine(issue, series, rootUrl + '/');
    publish(bookcase, folder);
    publishWebPage(folder);
}

} // namespace quillo::sample
