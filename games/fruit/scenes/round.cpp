// The three scenes in which a round is played.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/flight.h"
#include "engine/render/text.h"
#include "engine/render/trail.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/launching/launcher_controller.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/scenes/scenes.h"
#include "games/fruit/slicing/dojo_boundary_controller.h"
#include "games/fruit/slicing/trails.h"
#include "games/fruit/utility/removal.h"

namespace fruit {

using engine::AddSprite;
using engine::AddText;
using engine::AudioSource;
using engine::Breathe;
using engine::InkText;
using engine::Object;
using engine::PopIn;
using engine::Text;
using engine::TonedText;
using engine::Trail;
using engine::Vec2;
using engine::Volume;
namespace palette = engine::palette;

namespace {

// One row of the launcher table. Each range is packed into a Vec2, with x as the lower end and y
// as the upper; AddLaunchers unpacks them into the launcher's separate fields.
struct LauncherPlace {
    const char* tag;
    Vec2 position;
    float rotation;
    Vec2 force;   // least and most
    Vec2 spread;  // the same
};

// Under a gravity of 100, a throw from the bottom peaks in the screen's upper half and comes down within its width. The
// highest, and the side's, stay under the top row, where the score, the clock and the combos are: a bomb's flame
// reaches 120 design pixels above its middle, and a fruit 100.
constexpr Vec2 lob{108, 121};
constexpr LauncherPlace launcherPlaces[] = {
    {Tags::bottomFruitLaunchers, {-52, -55}, 0, lob, {0.02f, 0.24f}},
    {Tags::bottomFruitLaunchers, {-26, -55}, 0, lob, {-0.09f, 0.2f}},
    {Tags::bottomFruitLaunchers, {0, -55}, 0, lob, {-0.16f, 0.16f}},
    {Tags::bottomFruitLaunchers, {26, -55}, 0, lob, {-0.2f, 0.09f}},
    {Tags::bottomFruitLaunchers, {52, -55}, 0, lob, {-0.24f, -0.02f}},
    {Tags::sideFruitLaunchers, {-90, -20}, -34, {88, 106}, {-0.08f, 0.08f}},
    {Tags::sideFruitLaunchers, {90, -20}, 34, {88, 106}, {-0.08f, 0.08f}},
};

// The launchers all have the same name, and only the tag tells the five at the bottom from the two
// at the sides.
void AddLaunchers(Object& scene) {
    for (const LauncherPlace& place : launcherPlaces) {
        Object& object = AddTagged(scene, "Launcher", place.tag, place.position);
        object.SetRotation(place.rotation);
        FruitLauncher& launcher = object.Add<FruitLauncher>();
        launcher.forceMin = place.force.x;
        launcher.forceMax = place.force.y;
        launcher.minXValue = place.spread.x;
        launcher.maxXValue = place.spread.y;
        launcher.cannonThud = "fruit/toss";
    }
}

void AddBoundary(Object& scene) {
    // With a radius of 20 around y = -85, the volume's upper edge lies at -65, 10 units below the
    // bottom launchers, so a throw does not start inside it.
    Object& boundary = scene.AddChild("Boundary", {0, -85});
    boundary.Add<Volume>(20, 4000).trigger = true;  // long enough for what a blast throws aside
    DojoBoundaryController& controller = boundary.Add<DojoBoundaryController>();
    controller.redXHeight = Units(-300.0f);
    // There is one marker for each miss the rules allow, so raising missesAllowed adds markers by
    // itself. They are children of the scene, not of the boundary, whose offset would otherwise
    // shift them. They start inactive and are reused, each with a component to switch it off again
    // after 1.5.
    for (int i = 0; i < FruitGameController::missesAllowed; ++i) {
        Object& marker = AddSprite(scene, "MissMarker", Prop("mark-used"), {}, Units(Vec2{84})).object();
        marker.Add<DisableGameObject>(1.5f);
        marker.SetActive(false);
        PopIn(marker);
        controller.fruitMissedX.emplace_back(marker);
    }
}

Object& AddBlade(Object& scene) {
    Object& blade = AddSlicer(scene);
    // The trail is a child of the blade and so follows it without code of its own, while keeping
    // its own drawing depth.
    Object& trail = blade.AddChild("Trail");
    trail.SetDepth(depth::blade);
    trail.Add<Trail>(bladeStyle);
    trail.Add<TrailRendererHelper>();
    return blade;
}

void ShowResultOn(Object& holder, FruitGameController& game) {
    Text& caption = AddText(holder, "Verdict", "", {0, 56}, InkText(28));
    Text& points = AddText(holder, "FinalScore", "", {0, -10}, TonedText(palette::sun, 88));
    // The listener keeps references to both texts. They hang below the holder, which is also what
    // the listener is registered with, so keep the texts there if this is rearranged. Both stay
    // blank until the round ends.
    game.ended.Add(holder, [&caption, &points](int score, bool isBest) {
        caption.text = isBest ? "A new best!" : "Your harvest";
        points.text = std::to_string(score);
        if (isBest) Breathe(points.object(), 0.06f, 0.8f);
    });
}

/// Gives the launch scheduler, for the mode to tune.
LauncherController& BuildRound(Object& scene, GameModes mode) {
    // The stage comes first because AddPowerUpEffects needs its camera.
    AddStage(scene);
    AddPools(scene);
    AddLaunchers(scene);
    AddBoundary(scene);
    AddPowerUpEffects(scene);

    Object& controller = AddTagged(scene, "GameController", Tags::gameControllerTag);
    FruitGameController& game = controller.Add<FruitGameController>();
    // The mode is set before the HUD is given the game, so AddHud can already read it.
    game.gameModes = mode;
    game.slicerGO = AddBlade(scene);
    // The miss sound gets a child of its own, which leaves the ticking as the only audio source on
    // the controller itself.
    game.aSource = controller.AddChild("MissSound").Add<AudioSource>("fruit/miss");
    controller.Add<AudioSource>("fruit/ticking");
    controller.Add<CountdownTimer>();
    AddHud(scene, game);
    ShowResultOn(AddSoundAndMenu(scene, mode == GameModes::Relax ? "fruit/home" : "fruit/round"), game);
    return controller.Add<LauncherController>();
}

}  // namespace

// Classic sets just the two times and leaves the salvo at the scheduler's default.
void BuildClassicScene(Object& scene) {
    LauncherController& launches = BuildRound(scene, GameModes::Classic);
    launches.timeBetweenLaunches = 3.2f;
    launches.maxWaitTime = 1.3f;
}

// Arcade has the shortest time between launches of the three modes, 2.4 against 2.7 and 3.2, and
// the largest salvo set here.
void BuildArcadeScene(Object& scene) {
    LauncherController& launches = BuildRound(scene, GameModes::Arcade);
    launches.timeBetweenLaunches = 2.4f;
    launches.maxWaitTime = 0.8f;
    launches.bottomLauncherSalvoAmount = 3;
}

// Relax has the shortest maximum wait, and is the one mode that sets how many fruit may be
// launched at once.
void BuildRelaxScene(Object& scene) {
    LauncherController& launches = BuildRound(scene, GameModes::Relax);
    launches.timeBetweenLaunches = 2.7f;
    launches.maxWaitTime = 0.6f;
    launches.bottomLauncherSalvoAmount = 2;
    launches.maximumSimultaneousFruitLaunches = 9;
}

}  // namespace fruit
