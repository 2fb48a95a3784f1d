/*
 * Turns one article into a spread of two pages, with one call operator for each form an article
 * can take. Each operator prints fixed artwork through the draft and adds the items a reader can
 * open, play or switch. Slideshow, choice, film and animation share a frame: frameExhibit prints
 * the pages and returns a partly filled item, which the operator completes and then adds. Closures
 * given to the draft copy the values they need, so they do not depend on the layout object staying
 * alive.
 */
#include "sample/layout/ArticleLayout.h"

#include "sample/layout/HouseStyle.h"

namespace quillo::sample {

using namespace publishing;

namespace {

// Also sets the size of the pictures, previews and film frames shown in it, so that they match the
// frame.
constexpr QRectF exhibitBox(margin, 100, columnWidth, 640);

// Draws a perforated sheet with the scene above and the name below. The canvas is 1000 units high
// and its width follows the shape of the box: 112 by 140 gives 800.
Drawing stamp(const Drawing& scene, const QString& name)
{
    return [=](Canvas& canvas) {
        QPainterPath sheet;
        QPainterPath holes;
        sheet.addRect(canvas.bounds());
        // With a width of 800, the holes along the top and bottom at 900 and 1000 fall off the
        // sheet and cut nothing. Because 800 is a multiple of 100, a hole sits exactly on each
        // corner.
        for (int along = 0; along <= 1000; along += 100) {
            for (const QPointF hole : {QPointF(along, 0),
                                       {double(along), 1000},
                                       {0, double(along)},
                                       {canvas.width(), double(along)}})
                holes.addEllipse(hole, 26, 26);
        }
        // Corner holes are added twice, once for each edge. Under the default odd-even rule the
        // two would cancel out and leave the corner uncut.
        holes.setFillRule(Qt::WindingFill);
        canvas.fillPath(sheet - holes, paper);
        canvas.inset({80, 80, canvas.width() - 160, 690}, scene);
        canvas.text({0, 775, canvas.width(), 160}, name, {Face::SerifBold, 112, printInk, 14},
                    Qt::AlignCenter);
    };
}

// Rounds to two decimals, so 25.0560 and 121.5153 become 25.06°N 121.52°E. The letters are fixed,
// which suits positions north of the equator and east of Greenwich.
QString coordinates(const Position& position)
{
    return QStringLiteral("%1°N  %2°E").arg(position.latitude, 0, 'f', 2).arg(position.longitude, 0, 'f', 2);
}

// The recording is copied into the closure, so the content can still be made after the article is
// gone.
FileContent encoded(const Recording& recording)
{
    return FileContent::madeBy([recording] { return mp3(recording()); });
}

} // namespace

ArticleLayout::ArticleLayout(SpreadDraft& draft, const Issue& issue, const Article& article)
    : _draft(draft)
    , _issue(issue)
    , _article(article)
{
}

// The scene covers both pages, and the issue's deep colour fades in from 740 downwards to give the
// white body text a dark ground.
void ArticleLayout::operator()(const Opener& opener)
{
    _draft.print([article = _article, color = opener.titleColor, deep = _issue.deep](Canvas& canvas) {
        canvas.inset(canvas.bounds(), article.scene);
        canvas.box({0, 740, canvas.width(), 260}, fade(740, 960, {thinned(deep, 0), thinned(deep, 0.8)}));
        canvas.text({margin - 4, 62, 1000, 150}, article.title, {Face::SerifBold, 100, color, 8});
        canvas.text({margin, 214, 600, 36}, article.summary, {Face::Serif, 27, color, 6});
        canvas.text({pageWidth, 92, pageWidth - margin + 6, 30}, article.kicker,
                    {Face::SansBold, 20, color, 6}, Qt::AlignRight);
        if (article.position)
            canvas.text({pageWidth, 124, pageWidth - margin + 2, 24}, coordinates(*article.position),
                        {Face::Sans, 16, color, 2}, Qt::AlignRight);
    });
    _draft.addText({margin, 846, columnWidth + 30, 130}, _article.title, _article.body,
                   {Face::Serif, 24, Qt::white});

    const QRectF stampBox(2 * pageWidth - margin - 112, 800, 112, 140);
    // The stamp carries the last part of the kicker: 臺北・寧夏 gives 寧夏. A kicker without the dot is
    // used whole.
    const Drawing look = stamp(_article.scene, _article.kicker.section(u'・', -1));
    // The stamp is the look and the preview, while the file behind it is the plain scene at a
    // larger size.
    _draft.add({.box = stampBox,
                .file = _draft.addPicture(_article.scene, {1350, 900}),
                .preview = _draft.addCutOut(look, stampBox.size()),
                .subject = _article.title,
                .description = _article.body,
                .collectable = true,
                .doubleClickable = true,
                .position = _article.position},
               look);
    // Music belongs to the spread, not to an item, and an empty recording leaves the spread
    // silent.
    if (opener.music) {
        _draft.spread().sound = _draft.addFile("mp3", encoded(opener.music));
        _draft.spread().soundRepeats = 5;
    }
}

void ArticleLayout::operator()(const Story& story)
{
    constexpr QRectF insetBox(margin, 690, 320, 214);
    constexpr double captionX = insetBox.right() + 26;
    // Prose starts at 280, so a height of 400 ends at 680, just above the inset at 690.
    addProse(0, 400);
    _draft.print([scene = _article.scene, inset = story.inset, accent = _issue.accent](Canvas& canvas) {
        canvas.inset(rightPage, scene);
        canvas.text({captionX, 686, 254, 30}, inset.subject, {Face::SansBold, 20, accent, 2});
        canvas.text({captionX, 722, 254, 120}, inset.description, {Face::Sans, 19, faintInk},
                    Qt::TextWordWrap);
    });
    _draft.addCollectable(insetBox, story.inset);
    // What follows needs a recording; without one, neither the button nor the caption is added.
    if (!story.recording)
        return;

    _draft.print([caption = _article.caption](Canvas& canvas) {
        canvas.text({captionX + 70, 848, 190, 56}, caption, {Face::SansBold, 18, printInk, 2},
                    Qt::AlignVCenter);
    });
    _draft.add({.kind = "sound",
                .box = {captionX, 848, 56, 56},
                .file = _draft.addFile("mp3", encoded(story.recording)),
                .subject = _article.caption,
                .description = _article.summary,
                .collectable = true,
                .doubleClickable = true});
}

void ArticleLayout::operator()(const Gallery& gallery)
{
    _draft.print(heading(0, _article.kicker, _article.title, _issue.accent));
    _draft.addText({pageWidth + margin, 104, columnWidth, 130}, _article.title, _article.body,
                   {Face::Serif, 23, printInk});
    for (int index = 0; index < gallery.pictures.size(); ++index) {
        const Picture& picture = gallery.pictures[index];
        // Two pictures to a page, the second of each pair 44 lower. Index 3 gives page 1 and
        // column 1: x is margin + pageWidth + 312 and y is 300. Index 4 would already lie beyond
        // the spread.
        const QRectF box(margin + int(index / 2) * pageWidth + index % 2 * 312, 256 + index % 2 * 44, 288,
                         410);
        _draft.addCollectable(box, picture);
        // Capturing by value copies the picture behind the reference, so the closure outlives this
        // pass of the loop.
        _draft.print([=, accent = _issue.accent](Canvas& canvas) {
            const QRectF line(box.left(), box.bottom() + 14, box.width(), 44);
            canvas.text(line, picture.subject, {Face::SerifBold, 28, printInk, 3}, Qt::AlignVCenter);
            canvas.text(line, QStringLiteral("0%1").arg(index + 1), {Face::SerifBold, 20, accent},
                        Qt::AlignRight | Qt::AlignVCenter);
            canvas.box({line.left(), line.bottom() + 4, line.width(), 1}, ruleColor);
        });
        _draft.addText({box.left(), box.bottom() + 74, box.width(), 140}, picture.subject,
                       picture.description, {Face::Serif, 20, printInk});
    }
}

// Needs at least one slide, since the first becomes the look of the item.
void ArticleLayout::operator()(const Slideshow& slideshow)
{
    Item item = frameExhibit("states");
    item.autoPlay = true;
    item.interval = 3;
    for (const Drawing& slide : slideshow.slides)
        item.states += State{_draft.addPicture(slide, exhibitBox.size())};
    _draft.add(item, slideshow.slides.first());
}

void ArticleLayout::operator()(const Choice& choice)
{
    constexpr double gap = 14;
    // Adding one gap before dividing makes the last button end flush with the column: n * pitch -
    // gap = columnWidth.
    const double pitch = (columnWidth + gap) / double(choice.options.size());
    Item item = frameExhibit("states");
    // Set before the loop because the buttons copy this id to name the item they switch.
    item.id = _draft.spread().id + "00";
    for (int index = 0; index < choice.options.size(); ++index) {
        const Picture& option = choice.options[index];
        item.states += State{_draft.addPicture(option.drawing, exhibitBox.size())};
        // States are numbered from 1, so the first button switches to state "1".
        _draft.addButton({.box = {margin + index * pitch, 842, pitch - gap, 52},
                          .subject = option.subject,
                          .description = option.description,
                          .switches = StateSwitch{item.id, QString::number(index + 1)}},
                         pill(option.subject, paper, _issue.deep));
    }
    _draft.add(item, choice.options.first().drawing);
}

void ArticleLayout::operator()(const Film& film)
{
    // Holds its own copies of the film and scene. The one length goes to both picture and sound,
    // which keeps them equally long. paintFrame refers to locals of this closure and must not be
    // kept after it returns.
    const auto shoot = [film, scene = _article.scene] {
        constexpr double seconds = 10;
        const QSize size = exhibitBox.size().toSize();
        const auto paintFrame = [&](QPainter& painter, double time) {
            painter.drawImage(0, 0, Canvas::render(scene, size, time));
        };
        return video({film.format, size, seconds, 24, paintFrame, film.soundTrack(seconds)});
    };
    Item item = frameExhibit("video");
    item.file = _draft.addFile(film.format == ClipFormat::Mp4 ? "mp4" : "flv", FileContent::madeBy(shoot));
    item.preview = _draft.addPicture(_article.scene, exhibitBox.size());
    item.collectable = item.doubleClickable = true;
    _draft.add(item, _article.scene);
}

// The movie comes from the form's own function; the article's scene supplies the preview and the
// look.
void ArticleLayout::operator()(const Animation& animation)
{
    Item item = frameExhibit("swf");
    item.file = _draft.addFile("swf", FileContent::madeBy(animation.make));
    item.preview = _draft.addPicture(_article.scene, exhibitBox.size());
    _draft.add(item, _article.scene);
}

// x is the left edge of the page: 0 for the left one, pageWidth for the right.
void ArticleLayout::addProse(double x, double height)
{
    _draft.print(heading(x, _article.kicker, _article.title, _issue.accent));
    _draft.print([x, summary = _article.summary](Canvas& canvas) {
        canvas.text({x + margin, 208, columnWidth, 34}, summary, {Face::Serif, 23, faintInk, 3});
    });
    _draft.addText({x + margin, 280, columnWidth, height}, _article.title, _article.body,
                   {Face::Serif, 26, printInk});
}

void ArticleLayout::addFacts()
{
    _draft.print([facts = _article.facts, accent = _issue.accent](Canvas& canvas) {
        // An empty list is harmless: the quotient is not used, and only the rule is printed.
        const double pitch = columnWidth / double(facts.size());
        canvas.box({pageWidth + margin, 776, columnWidth, 1.5}, printInk);
        for (int index = 0; index < facts.size(); ++index) {
            const double x = pageWidth + margin + index * pitch;
            canvas.text({x, 792, pitch, 66}, facts[index].value, {Face::SerifBold, 46, accent});
            canvas.text({x, 862, pitch, 26}, facts[index].label, {Face::Sans, 17, faintInk, 1});
        }
    });
}

// Fills the left page with the exhibit's surround and the right one with prose and facts. The item
// returned is not yet in the draft; the caller adds its file or states first.
Item ArticleLayout::frameExhibit(const QString& kind)
{
    _draft.print([deep = _issue.deep, caption = _article.caption](Canvas& canvas) {
        canvas.box(leftPage, deep);
        // The pale box is one unit larger on each side than the deep one painted over it, which
        // leaves a thin line around the exhibit. Swapping the two would hide that line.
        canvas.box(exhibitBox.adjusted(-11, -11, 11, 11), thinned(paper, 0.4));
        canvas.box(exhibitBox.adjusted(-10, -10, 10, 10), deep);
        canvas.text({margin, 776, columnWidth, 34}, caption, {Face::Serif, 21, paper, 3}, Qt::AlignCenter);
    });
    // Ends at 280 + 480 = 760, clear of the rule that addFacts draws at 776.
    addProse(pageWidth, 480);
    addFacts();
    return {.kind = kind,
            .box = exhibitBox,
            .subject = _article.title,
            .description = _article.summary,
            .position = _article.position};
}

} // namespace quillo::sample
