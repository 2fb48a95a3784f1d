#pragma once

#include "bookCase/BookButtons.h"
#include "bookCase/BookCover.h"
#include "bookCase/CoverEdgeGroup.h"
#include "bookCase/IBookCoverFlow.h"
#include "bookCase/ShelfGeometry.h"
#include "core/Clock.h"
#include "records/RecordList.h"

#include <vector>

namespace quillo {

class BookCaseDataModel;
class WheelEvent;

/// The shelf: the covers of one category in perspective, the current one flat in the middle with its buttons
/// under it. It loads every cover of the bookcase on its first arrival on the stage, and stays empty until
/// refresh().
///
/// Sends BookEvent::ALL_BOOKCOVER_READY once every cover has reported, the other BookEvents as the user asks
/// for them, and a bubbling BookCatEvent::BOOK_COVER_LOAD_COMPLETE whenever the covers have come to rest.
class CoverFlow : public Node, public IBookCoverFlow {
public:
    /// `floorColor` is the colour behind the shelf, which the reflections fade into.
    CoverFlow(const BookCaseDataModel& model, const QColor& floorColor);

    // A disabled shelf stands still.
    void next() override { step(1); }
    void prev() override { step(-1); }
    void setSize(qreal width, qreal height) override;
    void refresh(const std::shared_ptr<VoBookCategoryInfo>& category = {}) override;
    void unload() override;
    void resetButtonStatus() override;

    /// The covers on the shelf, from left to right.
    const std::vector<BookCover*>& covers() const { return _arrBookCover; }
    /// Null on an empty shelf.
    BookCover* currentCover() const;

protected:
    void updatePolish() override;

private:
    void loadCovers();
    QString coverAddress(const VoBookInfo& book) const;
    void onCoverReport(Event& event);
    void announceIfReady();

    void clearShelf();
    void step(int places);
    void switchTo(int index);
    void moveCovers(qreal share);
    void restack();
    int edgeColumns() const;
    void makeEdgeGroups();
    void stackEdgeGroups();
    void settle();

    void removeButtons();
    void showButtons();
    bool isCurrentDownloaded() const;

    void onWheel(WheelEvent& event);
    void onCoverClick(Event& event);
    void viewCurrentBook();
    void raiseCommand(EventType type);

    std::shared_ptr<RecordList<VoBookInfo>> _dataBooks;
    QString _bookCaseRootDir;
    QColor _floorColor;

    Node _coverContainer{this};
    Node _buttonContainer{this};
    DownloadButton _btnDownload;
    ReDownloadButton _btnReDownload;
    ClearButton _btnClearBook;
    Node _btnViewBook;

    struct Move {
        BookCover* cover;
        shelf::Pose from;
        shelf::Pose to;
    };

    std::vector<std::unique_ptr<BookCover>> _arrBookCoverAll;
    std::vector<BookCover*> _arrBookCover;
    /// For each group of neighbours on a crowded shelf, their left edges and their right edges.
    std::vector<std::unique_ptr<CoverEdgeGroup>> _edgeGroups;
    /// Carries the progress of a switch, in which all covers move as one.
    QObject _motion;
    std::vector<Move> _moves;
    int _currentIndex = 0;
    int _loadedCount = 0;
    TimerId _emptySettle = 0;
};

} // namespace quillo
