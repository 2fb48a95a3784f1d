#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

class PageThumbnail;
class VoTopic;

/// One row of a topic's column: the two halves of a spread, dimmed unless it matches the search. A tap on a
/// matching one raises a bubbling PageEvent::JUMP_TO_PAGE.
class TopicItemRenderer : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A column makes its rows.")
    Q_PROPERTY(QString snapshotSourceL MEMBER _snapshotSourceL NOTIFY dataChanged)
    Q_PROPERTY(QString snapshotSourceR MEMBER _snapshotSourceR NOTIFY dataChanged)
    Q_PROPERTY(qreal imgAlpha READ imgAlpha NOTIFY dataChanged)
    Q_PROPERTY(qreal imgWidth MEMBER _imgWidth CONSTANT)
    Q_PROPERTY(qreal imgHeight MEMBER _imgHeight CONSTANT)
    Q_PROPERTY(bool hasCaption MEMBER _hasCaption NOTIFY captionChanged)
    Q_PROPERTY(QString subject MEMBER _subject NOTIFY captionChanged)
    Q_PROPERTY(QString brief MEMBER _brief NOTIFY captionChanged)
    Q_PROPERTY(bool inviting READ isInviting NOTIFY invitingChanged)

public:
    explicit TopicItemRenderer(qreal width);

    /// The height of the thumbnail box of a row this wide, which has the proportions of the book's spreads.
    static qreal boxHeight(qreal width);

    const std::shared_ptr<PageThumbnail>& data() const { return _thumbnail; }
    void setData(std::shared_ptr<PageThumbnail> thumbnail);
    /// Shows the topic's subject and brief beneath the thumbnail; nothing for null.
    void setCaption(const VoTopic* topic);

    qreal imgAlpha() const;
    /// Whether the pointer is over a thumbnail that a tap would jump to.
    bool isInviting() const { return _hovered && isMatch(); }

signals:
    void dataChanged();
    void captionChanged();
    void invitingChanged();

private:
    bool isMatch() const;
    void setHovered(bool hovered);
    void jump();

    std::shared_ptr<PageThumbnail> _thumbnail;
    QString _snapshotSourceL;
    QString _snapshotSourceR;
    qreal _imgWidth;
    qreal _imgHeight;
    bool _hasCaption = false;
    QString _subject;
    QString _brief;
    bool _hovered = false;
};

} // namespace quillo
