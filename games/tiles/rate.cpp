/*
 * Shows the rating panel, acts on the object touched, and leads on to the next level. OnFrame goes
 * by the object's name; the answers end in Close, which starts Leave, and Leave hides the panel
 * before calling SetWIN.
 */
#include "games/tiles/rate.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/platform/input.h"
#include "engine/ui/picking.h"
#include "games/tiles/play_game.h"
#include "games/tiles/sound_kimbaro.h"
#include "services/social/sharing.h"
#include "services/social/store.h"

namespace tiles {

using engine::Input;
using engine::Object;
using engine::ObjectAt;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using services::OpenStorePage;
using services::SendMail;

namespace {

constexpr float leaveSeconds = 0.5f;

}  // namespace

void Rate::Show() {
    isLeaving_ = false;
    object().SetActive(true);
    EffectObject::EffectZoom(object());
}

void Rate::Close() {
    // The exchange returns the old flag, so a second Close during the half second neither starts
    // Leave again nor skips a level.
    if (!std::exchange(isLeaving_, true)) Start(Leave());
}

void Rate::GoToStore() {
    OpenStorePage();
}

void Rate::EmailUs() {
    SoundKimbaro::Play(Effect::tick);
    SendMail::EmailUs();
}

void Rate::OnFrame() {
    // Once the panel is leaving, touches find nothing here.
    const Ref<Object> selected = Input::Pressed() && !isLeaving_ ? ObjectAt(Input::Pointer()) : nullptr;
    if (!selected) return;
    const bool wantsStore = selected->name == "Rate" || selected->name == "Contact";
    if (wantsStore) GoToStore();
    if (wantsStore || selected->name == "NoRate") Close();
}

Sequence Rate::Leave() {
    SoundKimbaro::Play(Effect::tick);
    co_await Seconds(leaveSeconds);
    object().SetActive(false);
    PlayGame::current->SetWIN();
}

}  // namespace tiles
