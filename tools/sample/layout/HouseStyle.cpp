/*
 * Builds the drawings that dress a magazine: running feet, headings, button faces and the two
 * covers. Calling one of these functions paints nothing; it returns a closure that paints once it
 * is given a canvas, which may be long after the call. The closures therefore capture by value,
 * and an Issue taken by reference is copied whole into them.
 */
#include "sample/layout/HouseStyle.h"

namespace quillo::sample {

Drawing paperPages(const Issue& issue, qsizetype spreadIndex)
{
    return [=](Canvas& canvas) {
        const QRectF foot(margin, 940, 2 * (pageWidth - margin), 24);
        const Type type{Face::Sans, 14, faintInk, 2};
        // Side 0 is the left page and side 1 the right. Spread 0 gives 02 and 03, spread 4 gives
        // 10 and 11; addContents numbers its entries by the same sum.
        const auto folio = [&](int side) {
            return QString::number(2 * spreadIndex + 2 + side).rightJustified(2, u'0');
        };
        canvas.box(canvas.bounds(), paper);
        canvas.text(foot, folio(0) + "　" + issue.name + "　" + issue.latinName, type);
        canvas.text(foot, issue.theme + "　" + folio(1), type, Qt::AlignRight);
    };
}

Drawing heading(double x, const QString& kicker, const QString& title, const QColor& accent)
{
    return [=](Canvas& canvas) {
        canvas.box({x + margin, 103, 30, 3}, accent);
        canvas.text({x + margin + 44, 90, columnWidth, 28}, kicker, {Face::SansBold, 18, accent, 4});
        canvas.text({x + margin - 2, 124, columnWidth, 80}, title, {Face::SerifBold, 54, printInk, 4});
    };
}

Drawing pill(const QString& label, const QColor& fill, const QColor& text)
{
    return [=](Canvas& canvas) {
        canvas.box(canvas.bounds(), fill, 500);
        canvas.text(canvas.bounds().translated(30, -20), label, {Face::SansBold, 400, text, 60},
                    Qt::AlignCenter);
    };
}

Drawing frontCover(const Issue& issue)
{
    return [=](Canvas& canvas) {
        const QColor& color = issue.mastheadColor;
        // The date is read as decimal digits in the form YYYYMMDD: dividing by 10000 leaves the
        // year, and the two digits after it are the month, shown without a leading zero.
        const QString month =
            QStringLiteral("%1 年 %2 月號").arg(issue.date / 10000).arg(issue.date / 100 % 100);
        canvas.inset(canvas.bounds(), issue.cover);
        canvas.text({46, 8, 500, 260}, issue.name, {Face::SerifBold, 178, color, 10});
        canvas.text({56, 256, 500, 30}, issue.latinName, {Face::SansBold, 20, color, 9});
        canvas.box({648, 62, 68, 136}, issue.accent);
        canvas.column({682, 78}, "島嶼誌", {Face::SerifBold, 32, paper, 4});
        canvas.text({416, 208, 302, 26}, month, {Face::Sans, 17, color, 1}, Qt::AlignRight);

        QStringList subjects;
        for (const Section& section : issue.sections)
            subjects += section.subject;
        canvas.box({0, 770, canvas.width(), 230},
                   fade(770, 980, {thinned(issue.deep, 0), thinned(issue.deep, 0.88)}));
        canvas.text({54, 852, 660, 70}, issue.theme, {Face::SerifBold, 48, Qt::white, 6});
        canvas.text({56, 926, 660, 30}, subjects.join("　｜　"), {Face::Sans, 21, paper, 3});
    };
}

Drawing backCover(const Issue& issue)
{
    return [=](Canvas& canvas) {
        canvas.box(leftPage, issue.deep);
        // Needs at least one section, and at least one article in the last.
        canvas.inset({194, 170, 380, 380}, issue.sections.last().articles.first().scene);
        // The path's default odd-even fill leaves the ellipse as a hole in the rectangle. Painted
        // over the square scene, it shows a disc; the radius of 188 stays 2 units inside the
        // 380-unit square, so no straight edge appears.
        QPainterPath mount;
        mount.addRect(leftPage);
        mount.addEllipse({384, 360}, 188, 188);
        canvas.fillPath(mount, issue.deep);
        canvas.text({0, 610, pageWidth, 110}, issue.motto, {Face::Serif, 30, paper, 8}, Qt::AlignHCenter);
        canvas.box({369, 836, 30, 3}, issue.accent);
        canvas.text({0, 860, pageWidth, 40}, "島嶼誌・" + issue.name, {Face::SerifBold, 24, paper, 8},
                    Qt::AlignHCenter);
        canvas.text({0, 902, pageWidth, 24}, issue.latinName, {Face::Sans, 13, thinned(paper, 0.6), 6},
                    Qt::AlignHCenter);
    };
}

} // namespace quillo::sample
