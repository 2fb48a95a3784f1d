/*
 * Shows an entry for a name until it is confirmed or a click outside a text field reaches the
 * stage. open() builds the layout on first use, resets the entry and starts listening to the
 * stage, which close() ends. confirm() closes before it sends CONFIRM, but the text stays, so a
 * receiver can still read name().
 */
#include "collection/NewCatDialog.h"

#include "common/PanelInput.h"
#include "display/Stage.h"

namespace quillo {

namespace {

bool isInTextField(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && !item->isFocusScope())
            return true;
    }
    return false;
}

} // namespace

NewCatDialog::NewCatDialog(QQuickItem* parent)
    : LayoutHost(parent)
{
    setVisible(false);
    // Clicks within the dialog end here, so onStageClick() does not take them for clicks outside.
    confine(this, PointerEvent::CLICK);
    confine(this, KeyEvent::KEY_UP);
}

void NewCatDialog::open()
{
    if (!layout())
        build();
    _txtCatName->setProperty("text", prompt());
    setVisible(true);
    addEventListener(stage(), PointerEvent::CLICK, this, &NewCatDialog::onStageClick);
}

void NewCatDialog::confirm()
{
    close();
    dispatchEvent(this, Event(CONFIRM));
}

void NewCatDialog::build()
{
    loadLayout("Quillo/Panels/collection/NewCatDialogLayout");
    _txtCatName = part("txtCatName");
    addEventListener(part("btnAddItem"), PointerEvent::CLICK, this, &NewCatDialog::confirm);
    connect(_txtCatName, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        // Only the untouched prompt is cleared; a name already typed survives a return of the
        // focus.
        if (focused && name() == prompt())
            _txtCatName->setProperty("text", QString());
    });
}

void NewCatDialog::onStageClick(Event& event)
{
    if (!isInTextField(qobject_cast<QQuickItem*>(event.target())))
        close();
}

void NewCatDialog::close()
{
    removeEventListeners(stage(), this);
    _txtCatName->setFocus(false);
    setVisible(false);
}

} // namespace quillo
