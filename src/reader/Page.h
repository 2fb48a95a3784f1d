#pragma once

#include "pictures/Image.h"
#include "pictures/Shape.h"
#include "records/ISpread.h"

namespace quillo {

class PageContent;
class SuperRezi;

/// One opening of the book: a cover, or a spread of content. Given its file or its record, it loads what its
/// half images are to show (backgrounds, preview and texts) and sends PAGE_SNAPSHOT_LOAD_COMPLETE, once and
/// whatever has failed. The rest waits for the first landing: see PageContent.
class Page : public Node, public ISpread {
public:
    static constexpr QLatin1String TYPE_PAGE{"typePage"};
    static constexpr QLatin1String TYPE_COVER{"typeCover"};         ///< Its picture is on the right.
    static constexpr QLatin1String TYPE_BACKCOVER{"typeBackCover"}; ///< Its picture is on the left.

    static constexpr quint32 backgroundColor = 0x1F1F1F;

    explicit Page(SuperRezi& book, QLatin1String pageType = TYPE_PAGE);
    ~Page() override;

    /// Starts a cover loading. Throws std::logic_error on a spread of content.
    void setCoverPath(const QString& file);
    /// Starts a spread of content loading. Throws std::logic_error on a cover.
    void setData(std::shared_ptr<VoPage> record);
    std::shared_ptr<VoPage> data() const override { return _data; }
    QString pageDBID() const;

    QLatin1String pageType() const { return _pageType; }
    SuperRezi& book() const { return _book; }
    const QString& bookRootDir() const { return _bookRootDir; }
    /// Whether this is a cover whose picture is done.
    bool contentLoadOK() const { return _contentLoadOK; }

    /// Takes the two half images, which then lie on the spread until the flip layer moves them.
    void saveSanpshot();
    Picture* snapImageL() { return &_snapImageL; }
    Picture* snapImageR() { return &_snapImageR; }
    bool snapshotFinish() const { return _snapshotFinish; }

    /// The view has landed here.
    void loadContent();
    /// Stops the sound and whatever the media objects play. Runs by itself when the spread leaves the stage.
    void unloadAll();
    /// Ends every load under way; no report follows.
    void cancelLoading();

private:
    using Step = void (Page::*)();

    Image* loadPicture(const QString& file, const QRectF& place, Picture::FillMode fillMode, Step next);
    void onCoverDone();
    void onHalfDone();
    void onPreviewDone();
    void addOutline(qreal from, qreal to);
    void checkContent();
    void report();

    SuperRezi& _book;
    const QLatin1String _pageType;
    const QString _bookRootDir;
    std::shared_ptr<VoPage> _data;

    Shape _background{this};
    Picture _defaultBackground;
    std::vector<std::unique_ptr<Image>> _pictures;
    Image* _preview = nullptr;
    Shape _outline;
    int _finishedHalves = 0;
    bool _contentLoadOK = false;

    Picture _snapImageL;
    Picture _snapImageR;
    bool _snapshotFinish = false;

    std::unique_ptr<PageContent> _content; ///< Null on a cover.
};

} // namespace quillo
