// The pack selection screen.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/text.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/shared/lantern.h"
#include "shell/quiz/select_pack_controller.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"

namespace shell {

using engine::Action;
using engine::AddButton;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPill;
using engine::AddSprite;
using engine::AddText;
using engine::Bob;
using engine::Object;
using engine::Text;
using engine::Tone;
using engine::TonedText;
using engine::WhiteText;
using services::AddLantern;
namespace palette = engine::palette;

namespace {

// What differs between the two cards. The name serves twice, for the button and, with "Status"
// added, for its label.
struct PackCard {
    const char* name;
    float x;
    Tone tone;
    const char* picture;
    const char* title;
    const char* blurb;
};

/// Gives the card's status label.
Text& AddPackCard(Object& canvas, const PackCard& card, Action onClick) {
    // All that follows hangs on the button's face, not on the canvas, so picture and words move
    // with the card.
    Object& face =
        AddButton(canvas, card.name, {card.x, -30}, {.tone = card.tone, .size = {440, 420}}, std::move(onClick))
            .face->object();
    // Has the same centre as the picture and is added before it, so that it shines from behind.
    AddSprite(face, "Glow", "ui/glow", {0, 94}, {280, 240}).color = palette::white.WithAlpha(0.7f);
    Bob(AddIcon(face, "Picture", card.picture, {0, 94}, 160).object(), {0, 5}, 3);
    AddText(face, "Title", card.title, {0, -24}, WhiteText(46));
    AddText(face, "Blurb", card.blurb, {0, -80}, WhiteText(24));
    // For the normal pack the label is named "OnNormalPackClickStatus". At 390 wide it leaves 25
    // at either side of the card.
    return AddPill(face, fmt::format("{}Status", card.name), {0, -152}, 390, "icons/trophy");
}

}  // namespace

void BuildSelectPackScene(Object& scene) {
    using Select = SelectPackController;
    // Made first, because the back button and both cards bind to it.
    Select& select = scene.AddChild("SelectPackController").Add<Select>();
    Object& canvas = AddDuskCanvas(scene);
    AddLantern(canvas, {-420, 350}, 0.8f);
    AddLantern(canvas, {400, 364}, 0.8f, "dusk/lantern-gold");
    AddText(canvas, "Title", "Chọn gói câu hỏi", {0, 270}, TonedText(palette::sun, 60));
    AddIconButton(canvas, "OnBackClick", {-586, 314}, "icons/back", {select, &Select::OnBackClick});

    // The cards stand at -250 and 250 and are 440 wide, which leaves a gap of 60 in the middle.
    const PackCard normal{"OnNormalPackClick", -250,      palette::sky,
                          "hub/pack-normal",   "Hên xui", "Bốc thăm: ZABEL hay NHỨC ÓC?"};
    const PackCard user{"OnUserPackClick", 250,       palette::coral,
                        "hub/pack-user",   "NHỨC ÓC", "Câu hóc búa, trộn ngẫu nhiên"};
    // The cards come without a status, so the controller keeps both labels in order to fill them
    // in.
    select.normalStatusText = AddPackCard(canvas, normal, {select, &Select::OnNormalPackClick});
    select.userStatusText = AddPackCard(canvas, user, {select, &Select::OnUserPackClick});
}

}  // namespace shell
