/*
 * Drives one panel for successive prompts and delays a confirmation until that panel is closed. OK
 * only stores the arguments; the CLOSE that follows sends them on.
 */
#include "prompts/Prompter.h"

#include "core/Events.h"

namespace quillo {

Prompter::Prompter(const QQuickItem& shell)
    : _shell(shell)
{
    addEventListener(&_msgPanel, PopPanelEvent::OK, this,
                     [this](PopPanelEvent& event) { _confirmed = event.argData; });
    addEventListener(&_msgPanel, PopPanelEvent::CLOSE, this, &Prompter::onClosedByButton);
}

Prompter::~Prompter()
{
    closeMsgPanel();
}

void Prompter::openMsgPanel(const Prompt& prompt, const QObject* owner)
{
    // Each prompt replaces the owner, even with null, so an earlier owner can no longer close what
    // is shown now.
    _owner = owner;
    _msgPanel.setMessage(prompt.message);
    _msgPanel.setShowButtonOK(prompt.ok);
    _msgPanel.setShowButtonClearSnapshot(prompt.clearSnapshot);
    _msgPanel.setShowButtonNO(prompt.no);
    _msgPanel.setShowButtonCancel(prompt.cancel);
    _msgPanel.setShowBg(prompt.mask);
    _msgPanel.setShowLoading(prompt.loading);

    if (std::exchange(_isMsgPanelShow, true))
        _msgPanel.setArgObject(prompt.arguments);
    else
        _msgPanel.openPanel(&_shell, true, prompt.arguments);
}

void Prompter::closeMsgPanel()
{
    // Passing false suppresses CLOSE, which would otherwise lead back into onClosedByButton().
    if (std::exchange(_isMsgPanelShow, false))
        _msgPanel.closePanel(false);
}

void Prompter::closeMsgPanelOf(const QObject* owner)
{
    if (_owner == owner)
        closeMsgPanel();
}

void Prompter::onClosedByButton()
{
    closeMsgPanel();
    // Emptied before sending, so that a later NO or Cancel does not repeat an old confirmation.
    if (const auto confirmed = std::exchange(_confirmed, std::nullopt))
        dispatchEvent(this, PopPanelEvent(PopPanelEvent::OK, *confirmed));
}

} // namespace quillo
