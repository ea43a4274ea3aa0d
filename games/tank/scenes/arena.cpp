// The field with all that surrounds it, and the battle scene.
#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/destruction.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/player_controls.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/consts.h"
#include "games/tank/editor/tank_level_manager.h"
#include "games/tank/gui/additive_scene.h"
#include "games/tank/players.h"
#include "games/tank/scenes/parts.h"
#include "games/tank/scenes/scenes.h"
#include "games/tank/tank_game_manager.h"

namespace tank {

using engine::AddCamera;
using engine::AddCanvas;
using engine::AddDimmer;
using engine::AddSprite;
using engine::AudioSource;
using engine::BoxCollider;
using engine::Camera;
using engine::Canvas;
using engine::Input;
using engine::Layer;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Physics;
using engine::Rect;
using engine::Rgb;
using engine::Sprite;

namespace {

constexpr int behindTheWorld = -2 * Canvas::screenOrder;
// Higher than the orders 0 to 4 that BuildGuiScene hands to its screens.
constexpr int overEverything = 100;

/// Bullets pass through their own side, and over what is low.
void SetUpLayers() {
    const BattleLayers& layers = Layers();
    const auto ignore = [&layers](Layer bullet, Layer shooter) {
        // Ignoring its own layer as well lets bullets of the same layer pass through each other.
        for (const Layer other : {bullet, shooter, layers.low}) Physics::IgnoreLayers(bullet, other);
    };
    ignore(layers.enemyBullet, layers.enemy);
    // The layers are paired player by player: a bullet of Player1 passes through the tank of
    // Player1, but nothing here makes it ignore the tank of Player2.
    for (const Block player : bothPlayers) ignore(layers.playerBullet[player], layers.player[player]);
}

void BindInputs() {
    Input::BindButton(fireInput.Player1, {"Space"});
    // It leaves a stage at once: the phone's back key pauses instead, and the pause has the way out.
    Input::BindButton(pauseInput.Player1, {"Q"});
    // The second player's buttons get no keys, though PauseInputPressed asks for both players'
    // names.
    Input::BindButton(fireInput.Player2, {});
    Input::BindButton(pauseInput.Player2, {});
}

void AddGarden(Object& scene) {
    const ParticleStyle fireflies{.image = FieldArt("firefly"),
                                  .rate = 4,
                                  .area = {1280, 720},
                                  .speed = {6, 18},
                                  .life = {3, 6},
                                  .size = {18, 30},
                                  .endScale = 1,
                                  .fadeIn = 0.4f,
                                  .realTime = true};
    Object& canvas = AddCanvas(scene, "Backdrop", behindTheWorld);
    AddSprite(canvas, "Garden", GuiArt("garden"));
    // Prewarmed by the longest life, 6, so that the garden does not start out empty.
    canvas.AddChild("Fireflies").Add<Particles>(fireflies).Prewarm(fireflies.life.y);
}

/// The ground, and the walls that nothing gets past, for a field of that area.
void BuildSurroundings(Object& holder, Rect area) {
    constexpr float frameWidth = 0.36f;
    AddFieldSprite(holder, "ground", orders::ground, area.centre()).size = area.size();
    // The frame sticks out by its width on each side: a field of 13 cells gets one of 13 + 2 *
    // 0.36 = 13.72.
    AddFieldSprite(holder, "frame", orders::wall, area.centre()).size = area.size() + 2 * frameWidth;
    for (const Direction side : {Direction::Top, Direction::Right, Direction::Bottom, Direction::Left}) {
        // Each border is as large as the field and is moved by a whole field, so its near edge
        // lies on the field's edge. For a width of 13, the right one is centred 13 further on and
        // begins 6.5 from the field's centre.
        Object& border = holder.AddChild("Border", area.centre() + VectorOf(side) * area.size());
        border.Add<BoxCollider>(area.size());
        border.Add<DestructionWall>().NotDestruction = true;
    }
}

// The source belongs to a new child of the audio object, so the reference is good only as long as
// that child exists.
AudioSource& AddChannel(Object& audio, std::string name, float volume) {
    AudioSource& channel = audio.AddChild(std::move(name)).Add<AudioSource>();
    channel.SetVolume(volume);
    return channel;
}

}  // namespace

// Sets up the layers, the camera, the garden, the field and the list of levels. The ground and the
// borders are not built here: that happens whenever the field raises resized, and until then
// Surroundings has no children.
void AddArena(Object& scene, bool stockLevelsOnly) {
    SetUpLayers();
    Camera& camera = AddCamera(scene, cellPixels);
    AddGarden(scene);
    Object& surroundings = scene.AddChild("Surroundings");

    FieldController& field = scene.AddChild("Field").Add<FieldController>();
    field.GetPrefab = BlockTemplate;
    // The handler holds references to the camera and the surroundings, so both must live as long
    // as it can be called.
    field.resized.Add(camera, [&camera, &surroundings](Rect area) {
        camera.object().SetPosition(area.centre());
        // A large field is shrunk to fit, and a small one is not magnified: 26 cells give 13 / 26
        // = 0.5, while 10 would give 1.3 and are held at 1.
        camera.zoom = std::min(standardFieldSide / std::max(area.size().x, area.size().y), 1.0f);
        // The old yard goes at once, so that its borders never stand in the field together with
        // the new ones.
        surroundings.DestroyChildrenNow();
        surroundings.AddChild("Yard", [area](Object& yard) { BuildSurroundings(yard, area); });
    });

    TankLevelManager& levels = scene.AddChild("LevelManager").Add<TankLevelManager>();
    levels.UseList = stockLevelsOnly;
    // Stock names count from 1 and the list from 0, so stage 1 is Levels[0]; GridMenu::startGame
    // subtracts one in the same way.
    for (int number = 1; number <= Consts::LEVEL_CNT; ++number) levels.Levels.push_back(StockLevelName(number));
}

void BuildBattleScene(Object& scene) {
    BindInputs();
    AddArena(scene, true);

    Object& sound = scene.AddChild("AudioManager");
    AudioManager& audio = sound.Add<AudioManager>();
    audio.MainAudioSource = AddChannel(sound, "Main", 1);
    audio.SecondaryAudioSource = AddChannel(sound, "Secondary", 0.8f);
    audio.PlayerAudioSource = AddChannel(sound, "Player", 0.45f);

    Object& managers = scene.AddChild("GameManager");
    TankGameManager& game = managers.Add<TankGameManager>();
    game.Black = AddCanvas(scene, "Black", overEverything);
    AddDimmer(*game.Black).Get<Sprite>()->color = Rgb(0x000000);
    managers.Add<SpawnPointEnemiesManager>();
    managers.Add<AdditionalButtons>();
    // LoadApplication waits for the AfterLoad event instead of being called here, while the scene
    // is still being put together.
    managers.Add<AdditiveScene>().AfterLoad.Add(game, &TankGameManager::LoadApplication);
}

void BuildGuiScene(Object& scene) {
    // These values are the drawing orders of the screens, from 0 to 4, so the sequence of the
    // names matters: the curtain comes last to cover all the others.
    enum Order { hud, results, menu, grid, curtain };
    AddHud(scene, hud);
    AddResultScreens(scene, results);
    AddMainMenu(scene, menu);
    AddStageGrid(scene, grid);
    AddCurtain(scene, curtain);
}

}  // namespace tank
