#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

class SuperRezi;

/// The buttons in the margins beside the book: previous and next spread, previous and next topic, and back to
/// the book that linked here. Give it the shell's size; only the buttons take the pointer.
class NavigationButtons : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal reziL READ reziL NOTIFY bookPlaced)
    Q_PROPERTY(qreal reziR READ reziR NOTIFY bookPlaced)
    Q_PROPERTY(qreal reziH READ reziH NOTIFY bookPlaced)
    Q_PROPERTY(qreal topZone MEMBER _topZone CONSTANT)

public:
    static constexpr EventType SOURCE_BOOK_CLICK = "sourceBookClick";

    /// The buttons keep below `topZone`, which is the header's.
    explicit NavigationButtons(qreal topZone = 0, QQuickItem* parent = nullptr);

    /// Turns the pages of this view from now on, and follows its turning.
    void setBookView(SuperRezi* rezi);

    /// The left edge, the right edge and the height of the book as it is shown.
    qreal reziL() const { return _book.left(); }
    qreal reziR() const { return _book.right(); }
    qreal reziH() const { return _book.height(); }
    void setBookRect(const QRectF& rect);

    /// Shows those of the four page and topic buttons that lead somewhere from the current spread.
    void updatePageButtons();
    /// Shows the way back if a link has opened the book.
    void updateSourceButton();
    void hideSourceButton() { part("btnSourceBook")->setVisible(false); }

signals:
    void bookPlaced();

private:
    void showPageButtons(bool previous, bool next, bool topics);

    qreal _topZone;
    QRectF _book;
    SuperRezi* _rezi = nullptr;
};

} // namespace quillo
