#pragma once

#include "sample/layout/Issue.h"

namespace quillo::sample {

constexpr int pageWidth = 768;
constexpr int pageHeight = 1000;
constexpr QRectF leftPage(0, 0, pageWidth, pageHeight);
constexpr QRectF rightPage(pageWidth, 0, pageWidth, pageHeight);
/// Pixels to the book unit.
constexpr double resolution = 1.5;

/// The drawing as a JPEG with the paper's grain, made when it is written.
publishing::FileContent printed(const Drawing& drawing, QSizeF size);

/// A spread being laid out. It keeps the look of everything put on it, and so can make the page pictures, the
/// preview and the thumbnails agree with the items. Canvas units are book units here.
class SpreadDraft {
public:
    SpreadDraft(publishing::Book& book, publishing::Spread spread);

    /// The id of a book's nth spread, counted from 0. No two books share one.
    static QString idOf(const QString& book, qsizetype index);

    /// Printed on the pages, beneath all items.
    void print(const Drawing& drawing) { _printed += drawing; }
    /// Adds an item that looks like this while it is at rest.
    void add(const publishing::Item& item, const Drawing& look = {});
    /// Adds a picture that opens enlarged and can be collected.
    void addCollectable(const QRectF& box, const Picture& picture);
    /// Adds a picture item, transparent where the drawing is.
    void addButton(publishing::Item item, const Drawing& look);
    void addText(const QRectF& box, const QString& subject, const QString& text, const Type& type);

    /// Each returns the name under which the book holds the file.
    QString addFile(const QString& suffix, const publishing::FileContent& content);
    QString addPicture(const Drawing& drawing, QSizeF size);
    QString addCutOut(const Drawing& drawing, QSizeF size);

    publishing::Spread& spread() { return _spread; }
    /// Appends the spread and its pictures to the book.
    void finish();

private:
    publishing::Book& _book;
    publishing::Spread _spread;
    QList<Drawing> _printed;
    QList<Drawing> _media;
    QList<Drawing> _texts;
    int _fileCount = 0;
};

} // namespace quillo::sample
