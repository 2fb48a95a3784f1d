/*
 * Shows HTML text in a child as large as the frame. That child's having a parent is the sign that
 * the text is built, so loadContent() then only reports.
 */
#include "mediaObjects/MediaText.h"

namespace quillo {

MediaText::MediaText(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::TEXT)
{
    _text.setSize(frameSize());
}

void MediaText::loadContent()
{
    if (_text.parentItem())
        loadComplete();
    else
        setupUI();
}

void MediaText::setSize(double w, double h)
{
    BasicMedia::setSize(w, h);
    _text.setSize(frameSize());
}

void MediaText::setupUI()
{
    addChild(this, &_text);
    _text.setHtml(item().descriptionHtml());
    loadComplete();
}

} // namespace quillo
