// The classic world's end room, with its self-destruct button.
// The one safe place is under the lantern.
#include "engine/animation/clip_player.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/end_sequence.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::AddButton;
using engine::AddSprite;
using engine::AddText;
using engine::AddWorldCanvas;
using engine::Body;
using engine::BodyType;
using engine::ClipPlayer;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Sway;
using engine::TonedText;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

/// A door that leads into a cell with a spike, under a button that does the same with less fuss.
std::pair<Ref<ClipPlayer>, Ref<Object>> AddExit(Level& level, float x, const std::string& zone) {
    // The door is only a picture. The trap itself is the pair returned below, spike clip first and
    // zone second, and the std::tie calls in EndRoom rely on that order.
    AddPicture(level.root, "door", {x, -1.05f}, order::decor + 1);
    // The zone's name is joined from two parts: "TeleportMainMenu" gives "W1LEndTeleportMainMenu".
    // Change neither half alone, as the name is the zone's identity.
    return {level.HiddenSpike({x, 0.45f}, Facing::up, {.delay = 0.5f, .count = 3}),
            level.Zone("W1LEnd" + zone, {x, -0.8f}, {0.1f, 0.5f})};
}

}  // namespace

void EndRoom(const Stage& stage) {
    // The bricks that fall hang from a ceiling that the lives and the level number lie over.
    Level level(stage, themes::festival, R"(
        |###########################| 2
        |#####                 #####| 2
        |#   #                 #   #| 2
        |#####                 #####|
        |                           | 2
        |             =             |
        |       S    ===            |
        |###########################| 4)");
    W1LevelEndObjects& record = stage.events.w1LevelEndObjects;
    // The tie unpacks the pair straight into the stage's record, because record is a reference and
    // not a copy.
    std::tie(record.spikeMainMenuAnim, record.mainMenuOpenTrigger) = AddExit(level, -3.3f, "TeleportMainMenu");
    record.teleportPosMainMeu = level.root.AddChild("MenuCell", {-3.3f, 0.75f});
    std::tie(record.spikeRateAnim, record.rateOpenTrigger) = AddExit(level, 3.3f, "TeleportEndRate");
    // Each cell marker stands straight above its hidden spike: the same x, and 0.75 against the
    // spike's 0.45, with the spike facing up at it.
    record.teleportPosRate = level.root.AddChild("RateCell", {3.3f, 0.75f});

    // The manager has to exist before the two labels, since both of them bind their clicks to it.
    auto& buttons = level.root.AddChild("SelfDestructButton", {0, -0.45f}).Add<EndButtonsManager>();
    DressButton(buttons);
    level.Sign({-1.1f, -1.05f}, "Do NOT press the button");
    // The canvas has its own units. The labels belong over the doors at x -3.3 and 3.3, and 528 /
    // 3.3 makes 160 canvas units to one world unit, so move a door and its label together.
    Object& labels = AddWorldCanvas(level.root, "Labels", stage.camera, order::prop);
    AddButton(labels, "MainMenu", {-528, -20}, {.tone = palette::sky, .size = {170, 60}, .label = "Menu"},
              {buttons, &EndButtonsManager::MainMenu});
    AddButton(labels, "Rate", {528, -20}, {.tone = palette::sun, .size = {170, 60}, .label = "Rate"},
              {buttons, &EndButtonsManager::Rate});

    EndSequence& ending = stage.ending;
    ending.endText = AddText(level.root, "EndText", "You made it! Nothing can go wrong now.", {0, 0.45f},
                             TonedText(palette::sun, 40, {740, 170}));
    ending.lastLevelTopBricksParent = level.root.AddChild("TopBricks");
    ending.UsedBricksParent = level.root.AddChild("UsedBricks");
    // Columns -8 to 8 less the two skipped make 15 bricks. The gap is centred 3.5 tiles right of
    // the middle, and the lantern at x 1.05 marks it, so the skipped columns and the lantern must
    // move together.
    for (int column = -8; column <= 8; ++column) {
        if (column == 3 || column == 4) continue;
        Object& brick = AddArea(*ending.lastLevelTopBricksParent, "TopBrick", tags::obstacle,
                                {static_cast<float>(column) * tile, 1.5f}, Vec2{0.26f});
        AddPicture(brick, "brick");
        // A kinematic body is not pulled down by gravity, so the bricks hang until other code
        // moves them or changes the body.
        brick.Add<Body>(BodyType::kinematic).drag = 0.5f;
    }
    Sprite& lantern = AddSprite(level.root, "Lantern", "dusk/lantern-gold", {1.05f, 1.65f});
    lantern.order = order::decor;  // behind the words that are spelled out under it
    Sway(lantern.object(), 4, 3);
}

}  // namespace trap
