/*
 * Chains the start-up through events. start() listens for a status from UrlMonitor, its arrival
 * leads to loadBookCase(), and the ALL_COMPLETE of the box leads to onLoaded(), which puts the box
 * into the book layer. The listeners on the box stay after that, so onCategoryChanged() and
 * onShelfSettled() go on opening and closing the prompt as the reader changes category.
 */
#include "flows/BookCaseFlow.h"

#include "display/DisplayTree.h"
#include "events/BookCaseServiceEvent.h"
#include "events/BookCatEvent.h"
#include "events/NetEvent.h"
#include "main/Quillo.h"
#include "models/BookCaseDataModel.h"
#include "services/UrlMonitor.h"
#include "utils/Memory.h"

namespace quillo {

BookCaseFlow::BookCaseFlow(Quillo& shell)
    : _shell(shell)
{
}

void BookCaseFlow::start()
{
    UrlMonitor& monitor = UrlMonitor::getInstance();
    // Listening comes before monitor.start(), so that a status reported at once is still heard.
    addEventListener(&monitor, UrlMonitor::STATUS, this, &BookCaseFlow::onNetStatusHandler);
    monitor.setListen(true);
    monitor.start();
}

// Whatever the status is: without a network the services make do with what is stored.
void BookCaseFlow::onNetStatusHandler()
{
    UrlMonitor& monitor = UrlMonitor::getInstance();
    monitor.setListen(false);
    // Without this a later change of status would run loadBookCase() again.
    removeEventListeners(&monitor, this);
    loadBookCase();
}

void BookCaseFlow::loadBookCase()
{
    _shell.prompter().openMsgPanel(prompts::loading());

    BookCaseBox* box = &_shell.bookCasebox();
    addEventListener(box, BookCaseServiceEvent::ALL_COMPLETE, this, &BookCaseFlow::onLoaded);
    addEventListener(box, BookCatEvent::CATEGORY_CHANGED, this, &BookCaseFlow::onCategoryChanged);
    addEventListener(box, BookCatEvent::BOOK_COVER_LOAD_COMPLETE, this, &BookCaseFlow::onShelfSettled);

    const auto promptOn = [this, box](EventType failure, const Prompt& prompt) {
        // The prompt is captured as a copy, because the parameter refers to a temporary that is
        // gone when the event comes.
        addEventListener(box, failure, this, [this, prompt] { _shell.prompter().openMsgPanel(prompt); });
    };
    promptOn(BookCaseServiceEvent::IO_ERROR, prompts::bookCaseUnreadable());
    promptOn(BookCaseServiceEvent::XML_NOT_EXIST, prompts::bookCaseUnpublished());
    promptOn(NetEvent::NET_CONNECT_FAIL, prompts::networkLost());

    box->load();
}

void BookCaseFlow::onLoaded()
{
    _shell.headerBar().setBookCaseName(BookCaseDataModel::getInstance().bookCaseInfo()->name());
    _shell.prompter().closeMsgPanel();
    addChild(&_shell.gpBook(), &_shell.bookCasebox());
}

void BookCaseFlow::onCategoryChanged()
{
    Memory::gc();
    // Passing this marks the prompt as the flow's own, which is what closeMsgPanelOf(this) in
    // onShelfSettled() goes by.
    _shell.prompter().openMsgPanel(prompts::loading(), this);
}

// Keys and the wheel move the shelf under any prompt, and that must not take away a download's progress or an
// error.
void BookCaseFlow::onShelfSettled()
{
    _shell.bookCasebox().setSize(_shell.width(), _shell.height());
    _shell.prompter().closeMsgPanelOf(this);
}

} // namespace quillo
