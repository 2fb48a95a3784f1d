#pragma once

#include "display/Mask.h"
#include "input/InputEvents.h"
#include "mediaObjects/BasicMedia.h"
#include "pictures/Image.h"

namespace quillo {

/// The picture of the detail viewer: fitted into the middle of its frame, to be pinched and dragged. Let go,
/// it springs back to the fit, or far enough to close a gap at the frame's edge. It has no click actions,
/// border or opacity, and reports only a failure to load.
class MediaImageZoomable : public BasicMedia {
public:
    MediaImageZoomable(Key key, std::shared_ptr<VoItem> item);

    /// Fits and centres a loaded picture anew.
    void setSize(double w, double h) override;
    /// Takes no more input. The picture stays as it is.
    void unload() override;

    /// Where the picture is shown, in the frame's coordinates.
    QRectF pictureRect() const { return _image.mapRectToItem(this, _image.boundingRect()); }

protected:
    void setupUI() override;
    void loadComplete() override;

    void setJumpPageEvent() override {}
    void setDoubleClickEvent() override {}
    void setClickEvent() override {}
    void setMultiStatesEvent() override {}

private:
    void onLoaded();
    void onPress();
    void onRelease();
    void onZoom(const ZoomEvent& event);

    QRectF fittedRect() const;
    void fit();
    void endDrag();
    void zoomFinish();
    void springBack();
    void resetImage();
    void resetPosition();
    void springTo(const QRectF& rect);

    Mask _mask;
    /// Its scale is 1 except during a pinch: in between, the zoom lives in its size.
    Image _image{_mask.content()};
    /// Where the picture stood when the pinch in progress began.
    std::optional<QPointF> _zoomOrigin;
    bool _isMove = false;
    bool _isTween = false;
};

} // namespace quillo
