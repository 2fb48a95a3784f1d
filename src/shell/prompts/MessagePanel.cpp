/*
 * Runs the prompt from opening to answer: openPanel() puts it on the stage as a pop-up, a button
 * reports its event through answer(), and closePanel() takes it down. Texts and flags signal a
 * change only when the value differs.
 */
#include "prompts/MessagePanel.h"

#include "common/PanelInput.h"
#include "core/Events.h"
#include "display/DisplayTree.h"
#include "display/Stage.h"
#include "events/DownloadFileEvent.h"
#include "settings/DeviceInfo.h"

namespace quillo {

MessagePanel::MessagePanel(QQuickItem* parent)
    : LayoutHost(parent)
{
    loadLayout("Quillo/Shell/prompts/MessagePanelLayout");
    // The row starts empty, and a button enters it only through showButton(), so the order of
    // those calls is the order on screen.
    removeChildren(part("hbButton"));

    const auto onClick = [this](const char* id, auto handler) {
        addEventListener(part(id), PointerEvent::CLICK, this, handler);
    };
    // The argument is read at the click, so a setArgObject() made while the panel is open still
    // counts.
    onClick("btnOK", [this] { answer(PopPanelEvent::OK, _argObject); });
    onClick("btnClearSnapshot", [this] { answer(PopPanelEvent::OK, {.clearSnapshot = true}); });
    onClick("btnNO", [this] { answer(PopPanelEvent::NO); });
    onClick("btnCancel", [this] { answer(PopPanelEvent::CANCEL); });
    onClick("btnCancelDownload",
            [this] { dispatchEvent(this, DownloadFileEvent(DownloadFileEvent::DOWNLOAD_CANCEL)); });
    confine(this, SwipeEvent::SWIPE);
}

void MessagePanel::setMessage(const QString& message)
{
    if (std::exchange(_message, message) != message)
        emit messageChanged();
}

QString MessagePanel::shownMessage() const
{
    // "a\r\nb" is shown as "a\nb", while message() keeps the original text.
    return QString(_message).replace("\r\n", "\n");
}

void MessagePanel::setShowBg(bool show)
{
    if (std::exchange(_showBg, show) != show)
        emit showBgChanged();
}

void MessagePanel::setShowLoading(bool show)
{
    if (std::exchange(_showLoading, show) != show)
        emit showLoadingChanged();
}

void MessagePanel::openPanel(const QQuickItem* parent, bool modal, PromptArguments argObject)
{
    _argObject = argObject;
    setSize(parent->size());
    stage()->addPopUp(this, modal);
}

void MessagePanel::closePanel(bool sendClose)
{
    setShowLoading(false);
    setShowButtonCancelDownload(false);
    stage()->removePopUp(this);
    // CLOSE goes out after the panel has left the stage. Callers that pass false get no event,
    // which lets them close without hearing of it.
    if (sendClose)
        dispatchEvent(this, PopPanelEvent(PopPanelEvent::CLOSE));
    _argObject = {};
}

qreal MessagePanel::deviceFactor()
{
    return DeviceInfo::getInstance().factor();
}

void MessagePanel::showButton(const char* id, bool show)
{
    if (show)
        addChild(part("hbButton"), part(id));
    else
        removeFromParent(part(id));
}

void MessagePanel::answer(EventType type, PromptArguments argData)
{
    // The answer precedes CLOSE, and Prompter relies on that order to keep the arguments until the
    // panel is down.
    dispatchEvent(this, PopPanelEvent(type, argData));
    closePanel();
}

} // namespace quillo
