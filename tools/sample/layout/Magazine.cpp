/*
 * Turns an issue into a book by adding its spreads in reading order: contents if there is a
 * frontispiece, one spread for each article, then the closing spread. Every spread goes through a
 * SpreadDraft, which takes its id from the number of spreads already in the book and appends
 * itself on finish. Jumps are written as computed ids, some of them before their target exists, so
 * the order in which spreads are added and the numbers counted here must stay in step.
 */
#include "sample/layout/Magazine.h"

#include "sample/layout/ArticleLayout.h"
#include "sample/layout/HouseStyle.h"

namespace quillo::sample {

using namespace publishing;

namespace {

// The coordinates are the canvas's own units, not book units: the rule at 984 closes an entry
// whose box on the page is only 92 high.
Drawing contentsEntry(const Article& article, int page, const QColor& accent)
{
    return [=](Canvas& canvas) {
        canvas.inset({0, 90, 1300, 820}, article.scene);
        canvas.text({1560, 80, 4000, 460}, article.title, {Face::SerifBold, 300, printInk, 24});
        canvas.text({1560, 550, 4000, 320}, article.summary, {Face::Sans, 195, faintInk, 12});
        canvas.text(canvas.bounds(), QString::number(page).rightJustified(2, u'0'),
                    {Face::SerifBold, 320, accent}, Qt::AlignRight | Qt::AlignVCenter);
        canvas.box({1560, 984, canvas.width(), 12}, ruleColor);
    };
}

// Has to be the first spread added: the foot is printed for spread 0, and the entries assume that
// articles start at spread 1.
void addContents(Book& book, const Issue& issue)
{
    SpreadDraft draft(book, {.titleLeft = issue.name, .titleRight = "目錄"});
    draft.print(paperPages(issue, 0));
    draft.print(heading(pageWidth, "CONTENTS", "目錄", issue.accent));
    // Captures a copy of the issue, because the page is painted only when its file is written.
    draft.print([issue](Canvas& canvas) {
        canvas.inset(leftPage, issue.frontispiece);
        const QStringList lines = issue.motto.split(u'\n');
        // Columns run from right to left, each 58 further left and 42 lower: the first line starts
        // at (680, 70), the second at (622, 112).
        for (int index = 0; index < lines.size(); ++index)
            canvas.column({680.0 - 58 * index, 70.0 + 42 * index}, lines[index],
                          {Face::SerifBold, 34, Qt::white, 8});
    });

    int index = 0;
    for (const Section& section : issue.sections) {
        for (const Article& article : section.articles) {
            // Raised before use, since spread 0 is the contents. The first article gets index 1,
            // the box at y 232, page 4 and the id of spread 1. The seventh box ends at 900, above
            // the foot at 940; an eighth would reach 996. These loops must visit articles in the
            // same order as those in magazine.
            ++index;
            draft.addButton({.box = {pageWidth + margin, 136.0 + 96 * index, columnWidth, 92},
                             .subject = article.title,
                             .description = article.summary,
                             .jump = Jump{SpreadDraft::idOf(issue.id, index)}},
                            contentsEntry(article, 2 * index + 2, issue.accent));
        }
    }
    draft.finish();
}

void addArticle(Book& book, const Issue& issue, const Article& article)
{
    // The topic is the one added last, so magazine must append a section's topic before its
    // articles.
    SpreadDraft draft(book, {.topic = book.topics.last().id,
                             .titleLeft = article.title,
                             .titleRight = article.kicker,
                             .position = article.position});
    // The draft is not in the book until finish, so the size is still this spread's own index.
    draft.print(paperPages(issue, book.spreads.size()));
    std::visit(ArticleLayout(draft, issue, article), article.form);
    draft.finish();
}

void addRecommendation(SpreadDraft& draft, const Issue& other, double x)
{
    const QRectF box(x, 270, 284, 370);
    const Drawing cover = frontCover(other);
    // The jump leads to the first article of the other issue: spread 1 where a contents spread
    // comes first, otherwise spread 0.
    draft.add({.box = box,
               .file = draft.addPicture(cover, box.size()),
               .subject = other.name,
               .description = other.theme,
               .jump = Jump{SpreadDraft::idOf(other.id, other.frontispiece ? 1 : 0), other.id}},
              cover);
    draft.print([=](Canvas& canvas) {
        // A shadow. Print lies beneath all items, so the cover hides all but the 5 units at its
        // right and the 6 at its foot.
        canvas.box(box.translated(5, 6), ruleColor);
        canvas.text({x, 668, box.width(), 44}, other.name, {Face::SerifBold, 30, printInk, 4});
        canvas.text({x, 716, box.width(), 30}, other.theme, {Face::Sans, 19, faintInk, 2});
    });
}

void addClosing(Book& book, const Issue& issue, const QList<Issue>& series, const QString& webPage)
{
    SpreadDraft draft(book, {.titleLeft = "延伸閱讀", .titleRight = "島嶼誌"});
    draft.print(paperPages(issue, book.spreads.size()));
    draft.print(heading(0, "READ ON", "延伸閱讀", issue.accent));
    draft.print([issue](Canvas& canvas) {
        canvas.box({margin, 812, columnWidth, 1}, ruleColor);
        canvas.text({margin, 830, columnWidth, 30}, "下載之後，輕點封面就能接著讀。",
                    {Face::Serif, 20, faintInk, 2});
        canvas.inset(rightPage, issue.sections.last().articles.last().scene);
        canvas.box(rightPage, thinned(issue.deep, 0.86));
        canvas.text(rightPage.adjusted(18, 300, 0, 0), "島嶼誌", {Face::SerifBold, 84, paper, 18},
                    Qt::AlignHCenter);
        canvas.text(rightPage.adjusted(0, 450, 0, 0),
                    "一期一個題目，慢慢讀一座島。\n出發之前，先看看我們的行旅筆記。",
                    {Face::Serif, 24, paper, 4}, Qt::AlignHCenter);
    });

    // Each id must belong to an issue in series, as the search result is used directly. Covers are
    // 284 wide with gaps of 32, so two fill the column exactly, from 84 to 684.
    for (int index = 0; index < issue.furtherReading.size(); ++index)
        addRecommendation(draft, *std::ranges::find(series, issue.furtherReading[index], &Issue::id),
                          margin + 316 * index);
    draft.addButton({.box = {pageWidth + 244, 590, 280, 58},
                     .subject = "行旅筆記",
                     .description = "島嶼誌的網頁",
                     .link = webPage},
                    pill("閱讀行旅筆記", issue.accent, Qt::white));
    draft.addButton({.box = {pageWidth + 244, 668, 280, 58},
                     .subject = "從頭讀起",
                     .description = "回到本期的開頭",
                     .jump = Jump{book.indexSpread}},
                    pill("從頭讀起", paper, issue.deep));
    draft.finish();
}

} // namespace

Book magazine(const Issue& issue, const QList<Issue>& series, const QString& webPage)
{
    // The sizes are in book units, which printed multiplies by 1.5: the covers become 1152 by 1500
    // pixels, the shelf cover 750 by 975.
    Book book{.id = issue.id,
              .name = issue.name + "：" + issue.theme,
              .description = QString(issue.motto).replace(u'\n', u'，'),
              .date = issue.date,
              .size = {2 * pageWidth, pageHeight},
              .cover = "cover.jpg",
              .backCover = "back-cover.jpg",
              .indexSpread = SpreadDraft::idOf(issue.id, 0),
              .files = {{"cover.jpg", printed(frontCover(issue), leftPage.size())},
                        {"back-cover.jpg", printed(backCover(issue), leftPage.size())}},
              .shelfCover = printed(frontCover(issue), {500, 650})};
    if (issue.frontispiece)
        addContents(book, issue);
    for (const Section& section : issue.sections) {
        // Topic ids count from 1 in section order.
        book.topics += Topic{QString::number(book.topics.size() + 1), section.subject, section.brief};
        for (const Article& article : section.articles)
            addArticle(book, issue, article);
    }
    addClosing(book, issue, series, webPage);
    return book;
}

} // namespace quillo::sample
