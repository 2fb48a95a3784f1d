#pragma once

#include "mediaObjects/IBasicMedia.h"
#include "pictures/Shape.h"
#include "records/VoItem.h"

namespace quillo {

class LoadingCir;

/// The base of every media object: its frame, background and border, its click actions and its load reports.
/// It takes no pointer input until it has loaded. An object is made with create():
///
///     std::unique_ptr<MediaImage> image = BasicMedia::create<MediaImage>(item);
class BasicMedia : public Node, public IBasicMedia {
public:
    /// What a kind's constructor takes first and hands on. Only create() has one to give.
    class Key {
        friend class BasicMedia;
        Key() = default;
    };

    /// Makes the object, and then runs the set-up steps that a kind may override, which no constructor of
    /// the base could reach.
    template <std::derived_from<BasicMedia> Kind>
    static std::unique_ptr<Kind> create(std::shared_ptr<VoItem> item)
    {
        auto media = std::make_unique<Kind>(Key(), std::move(item));
        static_cast<BasicMedia&>(*media).setUpFrame();
        return media;
    }

    ~BasicMedia() override;

    void loadContent() override { setupUI(); }
    void initPosition() override;
    void remove() override;
    void stop() override {}
    void setOffset(double x, double y) override { _offset = {x, y}; }

    /// Shows the state with this id, in a kind that has states.
    virtual void goState(const QString& /*stateDBID*/) {}
    /// Gives the frame another size than the item's.
    virtual void setSize(double w, double h);
    /// The spread has become the current one again while the object was still loading.
    virtual void reset() {}
    /// The object is no longer shown.
    virtual void unload() {}

    const QString& objectType() const override { return _objectType; }
    const std::shared_ptr<VoItem>& dataItem() const override { return _item; }
    /// Always a usable length: 0 where the item's is not.
    double w() const override { return _frame.width(); }
    double h() const override { return _frame.height(); }
    double offsetX() const override { return _offset.x(); }
    double offsetY() const override { return _offset.y(); }

protected:
    BasicMedia(Key, std::shared_ptr<VoItem> item, QString kind = ObjectType::NONE);

    /// Builds the content and starts loading it; ends in loadComplete() or loadFail().
    virtual void setupUI() = 0;

    virtual void setBg();
    virtual void setJumpPageEvent();
    virtual void setDoubleClickEvent();
    virtual void setClickEvent();
    virtual void setMultiStatesEvent();
    /// Where a kind can add to what an item that opens in the viewer, or can be collected, does.
    virtual void setMoreAction() {}

    void removeBg();
    /// Draws the item's border, if it has one, on top of the present children.
    void setBorder();
    void removeBorder();

    /// Shows the loading indicator on top, and keeps it in the middle of the frame.
    void showLoading();
    void removeLoading();

    /// Turns pointer input on and reports success.
    virtual void loadComplete();
    void loadFail();
    /// Takes every child away, then reports failure.
    void clearAndFail();

    const VoItem& item() const { return *_item; }
    QSizeF frameSize() const { return _frame; }
    /// The item's `alpha`, from 0 to 1.
    qreal itemOpacity() const;
    /// The folder of the item's book.
    const QString& bookRootDir() const { return _bookRootDir; }
    /// The address of one of the item's files. Empty, and so failing to load, for a name that is empty or
    /// leads out of the bookcase.
    QString fileAddress(const QString& name) const;

private:
    void setUpFrame();
    void jump();
    void drawBorder();

    QString _objectType;
    std::shared_ptr<VoItem> _item;
    QString _bookRootDir;
    QSizeF _frame;
    QPointF _offset;
    Shape _bg;
    std::unique_ptr<Shape> _border;
    std::unique_ptr<LoadingCir> _loading;
};

} // namespace quillo
