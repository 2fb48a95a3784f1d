/*
 * Opens the message panel on a stage, presses its buttons and compares the events and the answer
 * that come out. The listener copies the arguments out of the OK event, so a test can read them
 * after the click has been handled. Log and answer are emptied after each case, which keeps one
 * button's result out of the next.
 */
#include "prompts/MessagePanel.h"

#include "support/StageTest.h"

namespace quillo {
namespace {

class MessagePanelTest : public test::StageTest {
protected:
    MessagePanelTest()
    {
        addEventListener(&panel, PopPanelEvent::OK, &panel,
                         [this](PopPanelEvent& ok) { answer = ok.argData; });
    }

    MessagePanel panel;
    test::EventLog log{&panel, {"ok", "no", "cancel", "close", "downloadCancel"}};
    PromptArguments answer;
};

TEST_F(MessagePanelTest, EachButtonReportsAndAllButCancelDownloadClose)
{
    const struct {
        const char* button;
        std::vector<EventType> events;
        PromptArguments answer;
    } cases[] = {{"btnOK", {"ok", "close"}, {.clearBook = true}},
                 {"btnClearSnapshot", {"ok", "close"}, {.clearSnapshot = true}},
                 {"btnNO", {"no", "close"}},
                 {"btnCancel", {"cancel", "close"}},
                 {"btnCancelDownload", {"downloadCancel"}}};
    panel.setShowButtonOK(true);
    panel.setShowButtonClearSnapshot(true);
    panel.setShowButtonNO(true);
    panel.setShowButtonCancel(true);

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.button);
        // Set before each opening, unlike the other four, which are set once and have to outlast
        // the closings in between.
        panel.setShowButtonCancelDownload(true);
        panel.openPanel(stage(), true, {.clearBook = true});
        click(panel.part(expected.button));
        EXPECT_EQ(panel.isOnStage(), expected.events.back() != "close");
        EXPECT_EQ(log.take(), expected.events);
        EXPECT_EQ(std::exchange(answer, {}), expected.answer);
    }
}

TEST_F(MessagePanelTest, KeepsThePointerOutEvenWithAClearBackdrop)
{
    Node beneath(stage());
    beneath.setSize({100, 100});
    beneath.setCatchesPointer(true);
    panel.setShowBg(false);
    panel.openPanel(stage());
    EXPECT_NE(stage()->itemAt({50, 50}), &beneath);

    // Closing with false takes the panel away without any event, so the log stays empty.
    panel.closePanel(false);
    EXPECT_EQ(stage()->itemAt({50, 50}), &beneath);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace quillo
