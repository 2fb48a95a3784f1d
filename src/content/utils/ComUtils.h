#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QQuickItem;

namespace quillo {

class Shape;

/// Small helpers that most components need. Colours are 0xRRGGBB and alphas run from 0 to 1.
class ComUtils {
public:
    /// The address to load a file from that the content names relative to `folder`, which is the bookcase
    /// folder or one inside it. Empty for an empty name, and for one that leaves the bookcase folder.
    static QString contentAddress(const QString& folder, const QString& name);

    /// A path in the form of this system's local-file addresses; empty on an unknown system. With the kind
    /// "dir" it ends in a separator. For names from the content use contentAddress().
    static QString getRealPathWithOS(QString path, const QString& kind = QStringLiteral("dir"));

    /// Plain text from HTML: </p>, <br> and </br> become a blank line, and every other tag disappears.
    static QString return_No_Formate2(const QString& html);

    template <typename List>
    static void clearArray(List& list)
    {
        list.clear();
    }

    // The rest needs graphics: link quillo_content_drawing.

    /// Clears the shape and fills a rectangle, whose sides are cut to whole numbers.
    static void drawRect(Shape* shape, double width = 10, double height = 10, quint32 color = 0xFFFFFF,
                         double alpha = 0);
    /// The same with rounded corners; `corner` is their diameter.
    static void drawRoundRect(Shape* shape, double width = 10, double height = 10, quint32 color = 0xFFFFFF,
                              double alpha = 0, double corner = 0);
    /// Adds the outline of a rectangle, which keeps its thickness when the shape is scaled.
    static void drawRecBorder(Shape* shape, double width = 10, double height = 10, double thickness = 1,
                              quint32 color = 0x333333, double alpha = 1);
    /// Adds such a line through the points.
    static void drawLines(Shape* shape, const QList<QPointF>& points, double thickness = 1,
                          quint32 color = 0x333333, double alpha = 1);
    /// As drawRecBorder(), with the line before the size.
    static void drawBorder(Shape* shape, double thickness = 1, quint32 color = 0x333333, double alpha = 1,
                           double width = 10, double height = 10);
    /// Takes every child out of the display tree, the last first. Whoever owns them still does.
    static void clearChild(QQuickItem* container);
};

} // namespace quillo
