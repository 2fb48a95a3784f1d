/*
 * Builds the prompts as plain values, which Prompter::openMsgPanel() copies into the panel. Fields
 * not named keep the defaults of Prompt, so a prompt with only a message has a single OK button
 * and a dimmed backdrop.
 */
#include "prompts/Prompt.h"

namespace quillo::prompts {

Prompt loading()
{
    // With ok off no button is left, so the user cannot dismiss a wait.
    return {.message = "loading...", .ok = false, .loading = true};
}

Prompt connecting()
{
    return {.message = "connecting...", .ok = false, .loading = true};
}

Prompt clearing()
{
    return {.message = "內容清除中...", .ok = false, .mask = false, .loading = true};
}

Prompt confirmClear()
{
    // OK stays on by default and sends clearBook back; Cancel carries no arguments.
    return {.message = "清除內容後，下次閱讀本書需重新下載。\r\n是否確定清除本書內容？",
            .cancel = true,
            .arguments = {.clearBook = true}};
}

Prompt confirmDownloadAgain()
{
    return {
        .message = "您的書本已是最新版本，是否重新下載？", .no = true, .arguments = {.latestVersion = true}};
}

Prompt alreadyRunning()
{
    return {"Quillo 已在執行中，請使用已開啟的視窗。"};
}

Prompt bookCaseUnreadable()
{
    return {"檔案載入失敗，可能是檔案不存在。請確認網路正常連線後重新下載..."};
}

Prompt bookCaseUnpublished()
{
    return {"書櫃尚未發佈..."};
}

Prompt networkLost()
{
    return {"網路連線有問題。請確認網路正常連線後重新下載..."};
}

Prompt webUnreachable()
{
    return {"網路連線有問題。請確認您的網路是否正常連線..."};
}

Prompt bookNotInBookCase()
{
    return {"您要前往的書本並未存在於此書櫃中！"};
}

Prompt bookNotDownloaded()
{
    return {"您要前往的書本尚未下載，請先回書櫃下載該書。謝謝！"};
}

Prompt bookIncomplete()
{
    return {"檔案未完全載入，可能是檔案不存在或網路連線有問題。\r\n"
            "本書內容呈現可能不完整，請確認網路正常連線後重新下載..."};
}

Prompt downloadFailed(const QString& reason)
{
    // The reason "X" gives "下載失敗，X"; a null or empty one gives the general text.
    return {"下載失敗，" + (reason.isEmpty() ? "可能是網路連線有問題或檔案不存在。請稍後再試..." : reason)};
}

} // namespace quillo::prompts
