/*
 * Opens links and shares text through SDL, where sharing means copying to the clipboard. Requests
 * are recorded before SDL is called, and a headless run stops there, so it touches neither browser
 * nor clipboard. What SDL refuses is logged and the player gets a notice.
 */
#include "engine/platform/links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/desktop/desktop.h"
#include "engine/platform/notice.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

bool MayOpen(const std::string& address) {
    const std::string scheme = SchemeOf(address);
    return IsWebAddress(address) || scheme == "mailto" || std::ranges::count(SettingList("appSchemes"), scheme) > 0;
}

void FailToOpen(const std::string& address, std::string_view reason) {
    LogError("cannot open \"{}\": {}", address, reason);
    ShowNotice("Không mở được liên kết này.");
}

}  // namespace

void OpenLink(const std::string& address) {
    // A refused address returns before it is recorded. An empty one has no scheme to check and
    // goes on to the notice for links not set up.
    if (!address.empty() && !MayOpen(address)) return FailToOpen(address, "its scheme is not an allowed one");
    Record("url", {address});
    if (address.empty() || IsPlaceholder(address)) return ShowNotice("Liên kết này chưa được thiết lập.");
    if (!desktop::Options().headless && SDL_OpenURL(address.c_str()) != 0) FailToOpen(address, SDL_GetError());
}

void Share(const std::string& text) {
    Record("share", {text});
    if (!desktop::Options().headless && SDL_SetClipboardText(text.c_str()) != 0) {
        LogError("cannot copy to the clipboard: {}", SDL_GetError());
        return ShowNotice("Không sao chép được nội dung.");
    }
    ShowNotice("Đã sao chép. Hãy dán để chia sẻ với bạn bè!");
}

}  // namespace engine
