#pragma once

#include "bookCase/CategoryBar.h"
#include "bookCase/CoverFlow.h"
#include "bookCase/IBookCaseBox.h"
#include "services/ContentService.h"

namespace quillo {

class BookCaseServiceEvent;
class BookCatEvent;

/// The bookcase screen: it loads the bookcase, and holds the category bar and the shelf. It fills its parent
/// until it is given a size.
///
/// load() ends in a BookCaseServiceEvent or a NetEvent; after ALL_COMPLETE the box is ready for the stage. It
/// then sends the shelf's book commands as BookEvents, and both BookCatEvents bubble through it.
class BookCaseBox : public quillo::LayoutHost, public IBookCaseBox {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")
    Q_PROPERTY(bool empty READ isEmpty NOTIFY emptyChanged)
    Q_PROPERTY(qreal deviceFactor READ deviceFactor CONSTANT)

public:
    explicit BookCaseBox(QQuickItem* parent = nullptr);

    void load() override;
    void refresh() override;
    void unload() override {}
    void nextBook() override;
    void prevBook() override;
    void setSize(qreal width, qreal height) override;
    void resetButtonStatus() override;

    CategoryBar* categoryBar() { return &_categoryBar; }
    /// Null until the first category has been chosen.
    CoverFlow* bookCoverFlow() const { return _bookCoverFlow.get(); }

    /// Whether there is no book to show, nor one on its way.
    bool isEmpty() const { return _empty; }
    static qreal deviceFactor();

signals:
    void emptyChanged();

private:
    template <typename Service, typename Handler>
    void run(Handler onComplete);
    void onFailure(Event& event);
    void onLoaded(BookCaseServiceEvent& event);

    void onCategoryChanged(BookCatEvent& event);
    void createShelf();
    void setEmpty(bool empty);

    void onAddedToStage();
    void stopFollowingParent();
    void placeChildren();
    void onKeyUp(KeyEvent& event);
    void onSwipe(SwipeEvent& event);

    std::unique_ptr<ContentService> _service;
    CategoryBar _categoryBar;
    std::unique_ptr<CoverFlow> _bookCoverFlow;
    std::shared_ptr<VoBookCategoryInfo> _catInfo;
    QPointer<QQuickItem> _followedParent;
    bool _hasOwnSize = false;
    bool _empty = false;
};

} // namespace quillo
