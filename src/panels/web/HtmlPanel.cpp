/*
 * Keeps a page address and shows it in a web view that is made on arrival on the stage and
 * destroyed on leaving it. setLocation() loads at once if the view exists; otherwise the stored
 * address is loaded when the view is next made.
 */
#include "web/HtmlPanel.h"

#include "common/PanelInput.h"
#include "controls/Qml.h"
#include "core/Events.h"
#include "display/DisplayTree.h"
#include "display/Stage.h"
#include "events/PanelEvent.h"
#include "web/WebView.h"

namespace quillo {

HtmlPanel::HtmlPanel(QQuickItem* parent)
    : LayoutHost(parent)
{
    loadLayout("Quillo/Panels/web/HtmlPanelLayout");
    addEventListener(part("btnClose"), PointerEvent::CLICK, this, &HtmlPanel::close);
    addEventListener(this, ADDED_TO_STAGE, this, &HtmlPanel::onAddedToStage);
    addEventListener(this, REMOVED_FROM_STAGE, this, &HtmlPanel::onRemovedFromStage);
    confine(this, SwipeEvent::SWIPE);
}

// Defined here because the header only declares WebView, and destroying the unique_ptr needs the
// complete type.
HtmlPanel::~HtmlPanel() = default;

void HtmlPanel::setLocation(const QString& location)
{
    _location = location;
    if (_webView)
        _webView->load(_location);
}

void HtmlPanel::onAddedToStage()
{
    fitStage();
    addEventListener(stage(), RESIZE, this, &HtmlPanel::fitStage);

    _webView = std::make_unique<WebView>();
    addChild(part("page"), _webView.get());
    fillParent(_webView.get(), part("page"));
    _webView->load(_location);
}

void HtmlPanel::onRemovedFromStage()
{
    // Pairs with the listener added in onAddedToStage(); without this, listeners would pile up
    // with each showing.
    removeEventListeners(stage(), this);
    _webView.reset();
}

void HtmlPanel::fitStage()
{
    setSize(stage()->size());
}

void HtmlPanel::close()
{
    // Clears the stored address, so the next showing does not bring the old page back.
    setLocation({});
    dispatchEvent(this, PanelEvent(PanelEvent::CLOSE));
}

} // namespace quillo
