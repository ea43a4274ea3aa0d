// The one scene of the tile game.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "games/tiles/scenes/parts.h"
#include "games/tiles/scenes/scenes.h"
#include "games/tiles/sound_kimbaro.h"
#include "services/scenes/scenes.h"

namespace tiles {

using engine::AddWorldCanvas;
using engine::Camera;
using engine::Object;
using engine::Vec2;
using services::dialogOrder;

void BuildGameScene(Object& scene) {
    // Averaging two opposite corner cells gives the board's centre whether the counts of rows and
    // columns are odd or even.
    const Vec2 middle = (GetPositionWorldXY({1, 1}) + GetPositionWorldXY({Hang, Cot})) / 2.0f;
    // Dividing by pixelsPerUnit turns screen pixels into world units. With boardCentre {0, -32}
    // the camera goes 0.5 units above the board's middle, so the board appears 32 pixels lower.
    Camera& camera = AddCamera(scene, pixelsPerUnit, middle - boardCentre / pixelsPerUnit);
    const auto addWorldCanvas = [&camera](const char* name, int order) -> Object& {
        return AddWorldCanvas(camera.object(), name, camera, order);
    };

    // SoundKimbaro::Play casts an Effect to an index into this list, so both must keep the same
    // order: Effect::match is 1 and plays "tiles/match".
    scene.AddChild("SoundKimbaro").Add<SoundKimbaro>().SoundFXSingle = {
        "tiles/choose", "tiles/match", "tiles/mismatch",    "tiles/dead-board", "tiles/combo4",    "tiles/combo5",
        "tiles/play",   "tiles/hint",  "tiles/level-start", "tiles/tick",       "tiles/time-over",
    };

    PlayGame& game = scene.AddChild("PlayGame").Add<PlayGame>();
    game.view = AddBoard(scene);
    game.confetti = BuildConfetti;
    // Order 0 is only a start: CoverBoard and GoBehindBoard overwrite it.
    game.BGPause = AddBackdrop(addWorldCanvas("BGPause", 0));
    game.hud = AddHud(addWorldCanvas("Hud", order::hud));
    // Needs game.hud to be set already, since AddIcons appends to its heartIcons.
    AddIcons(addWorldCanvas("Icons", order::hud), scene.AddChild("IconTouch").Add<IconTouch>(), *game.hud);
    game.menu = AddMenu(AddCanvas(scene, "Menu"), game);

    Object& dialogs = addWorldCanvas("Dialogs", dialogOrder);
    game.BGPopUpTuto = AddTutorial(dialogs);
    AddDialogs(dialogs, game);
}

}  // namespace tiles
