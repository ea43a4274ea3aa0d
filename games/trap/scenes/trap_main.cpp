// The scene "TrapMain": the managers, the two worlds, the characters and the canvas.
#include "engine/audio/audio.h"
#include "engine/core/layer.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "games/trap/camera_shake.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/screens/game_stats_script.h"
#include "games/trap/screens/rewarded_continue.h"
#include "games/trap/tags.h"
#include "services/scenes/scenes.h"

namespace trap {

using engine::AddCamera;
using engine::AddCanvas;
using engine::AudioSource;
using engine::Camera;
using engine::Input;
using engine::Layer;
using engine::Object;
using engine::Physics;
using engine::Ref;
using services::dialogOrder;

namespace {

// The four sources sit on the same object, where looking one up by type could not tell them apart,
// so SoundManager keeps a reference to each. Being separate, they can sound at the same time.
void AddSounds(Object& managers) {
    auto& sounds = managers.Add<SoundManager>();
    for (Ref<AudioSource>* source :
         {&sounds.mainMusicSource, &sounds.UIClickSource, &sounds.playerAudioSource, &sounds.playerWalkAudioSource}) {
        *source = managers.Add<AudioSource>();
    }
}

// Runs after the levels are built, as the platform and the parent of the balls come from the
// paddle level and the platform is dereferenced here.
void AddCharacters(Object& home, TrapGameManager& game, const W1Level5Objects& paddleLevel) {
    // Bombs and explosions get parents beside the characters, not below them, so they neither move
    // with a character nor vanish when it is switched off.
    Object& bombs = home.AddChild("Bombs");
    Object& explosions = home.AddChild("Explosions");
    for (int i = 0; i < TrapGameManager::characterCount; ++i) {
        PlayerManager& player = AddCharacter(home, i);
        player.pongPlatformManager = paddleLevel.pongPlatform->Get<PongManager>();
        player.pongBallParent = paddleLevel.pongBallsParent;
        // The prefabs are plain functions that build the object, not objects kept in the scene to
        // be copied.
        player.ballPrefab = BuildPongBall;
        player.bombs().bombPrefab = BuildBomb;
        player.bombs().explosionPrefab = BuildExplosion;
        player.bombs().bombParent = bombs;
        player.bombs().explosionParent = explosions;
        // The index is the character's number, which the portraits and the saved choice rely on as
        // well.
        game.characters[i] = player.object();
    }
    // The first character stands in until a choice is made, so playerManager is set from the
    // start.
    game.playerManager = game.characters[0]->Get<PlayerManager>();
}

}  // namespace

void BuildTrapScene(Object& scene) {
    BuildTrapSceneWith(scene, {});
}

// The order of the steps matters: managers and camera first, since the levels are given them; then
// the levels, since the characters take parts from one; then the characters, since the canvas
// hooks its air bar to them.
void BuildTrapSceneWith(Object& scene, DeveloperModes modes) {
    Input::SetMultiTouch(true);
    Physics::IgnoreLayers(Layer(layers::player), Layer(layers::notForPlayer));
    Camera& camera = AddCamera(scene, pixelsPerUnit);
    camera.object().Add<CameraShake>().shakeAmount = 0.08f;

    // The game manager is created last, as it calls on the others.
    Object& managers = scene.AddChild("Managers");
    auto& events = managers.Add<AnimationTriggerManager>();
    managers.Add<UIManager>();
    managers.Add<GameStatsScript>();
    managers.Add<MainAdManager>();
    AddSounds(managers);
    auto& game = managers.Add<TrapGameManager>();
    game.usePauseOverride = true;
    game.editModeOn = modes.edit;
    // With this on, LivesManager reports lives left whatever the count.
    game.testModeOn = modes.test;
    // Must be set before the stages below, which dereference it.
    game.endSequence = managers.Add<EndSequence>();
    scene.AddChild("HeyzapTest").Add<HeyzapTest>();

    // Both names refer to one object: the classic world is the set of levels in use at first.
    game.allLevels = game.classicWorldParent = scene.AddChild("ClassicWorld");
    game.newWorldParent = scene.AddChild("NewWorld");
    Object& home = scene.AddChild("Players");
    const Stage classic{*game.classicWorldParent, events, home, camera, *game.endSequence};
    for (const auto build : classicLevels) build(classic);
    const Stage newWorld{*game.newWorldParent, events, home, camera, *game.endSequence};
    for (const auto build : newWorldLevels) build(newWorld);
    // Shows the first classic level and hides the new world as a whole through its parent.
    game.classicWorldParent->Child(0).SetActive(true);
    game.newWorldParent->SetActive(false);
    AddCharacters(home, game, events.w1Level5Objects);

    game.canvas = AddCanvas(scene, "Canvas", dialogOrder);
    // Added from back to front: what stands over a level, then the menus, then the prompts, which
    // must cover both.
    AddPlayScreens(*game.canvas, game);
    AddMenus(*game.canvas, game);
    AddPrompts(*game.canvas, game);
}

}  // namespace trap
