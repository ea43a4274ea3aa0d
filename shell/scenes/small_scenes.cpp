// The logo scene, and the stand-ins for scenes that the app names but does not include.
#include "engine/animation/motions.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/shared/back_to_hub.h"
#include "shell/extras/small_components.h"
#include "shell/m_settings.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"
#include "shell/sounds.h"

namespace shell {

using engine::AddButton;
using engine::AddCamera;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddSprite;
using engine::AddText;
using engine::AddWorldCanvas;
using engine::Bob;
using engine::ButtonLook;
using engine::Camera;
using engine::CircleCollider;
using engine::Dialog;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::PopIn;
using engine::Scenes;
using engine::Screen;
using engine::Template;
using engine::TonedText;
using services::BackToHub;
namespace palette = engine::palette;

void BuildLogoScene(Object& scene) {
    Object& canvas = AddWorldCanvas(scene, "Canvas", AddCamera(scene, Camera::defaultPixelsPerUnit));
    AddSprite(canvas, "Sky", "sky/dusk");
    AddSprite(canvas, "Peaks", "dusk/peaks-near", {0, -360});
    // The glow shares the logo's centre at {0, 80}, so the logo stays in the middle of its light;
    // move both together.
    AddSprite(canvas, "Glow", "ui/glow", {0, 80}, {520, 520}).color = palette::sun.light.WithAlpha(0.5f);
    Object& logo = AddSprite(canvas, "LogoBramweldon", "hub/studio", {0, 80}).object();
    logo.Add<CircleCollider>(100);
    PopIn(logo);
    AddText(canvas, "Maker", "Bramweldon", {0, -76}, TonedText(palette::cream, 64));

    // The components that act on this scene sit on an object of their own beside the canvas, not
    // on anything drawn.
    Object& timer = scene.AddChild("SceneLogo");
    timer.Add<SceneLogo>();
    timer.Add<CheatBackScreen>();
}

// Asks for the next scene while this one is still being built, so this scene is only a passage
// with a plain backdrop.
void BuildLoadScene(Object& scene) {
    AddDuskCanvas(scene);
    Scenes::Load(MSettings::LOAD_SCENE);
}

// Returns a builder instead of building at once. The builder owns its title and picture, so it can
// run long after the arguments are gone, and as it only reads them, each run makes the same scene.
Template StandIn(std::string title, std::string picture) {
    return [title = std::move(title), picture = std::move(picture)](Object& scene) {
        // The orientation is read when the scene is built, not when StandIn is called.
        Dialog& dialog = AddDialog(AddDuskCanvas(scene, Screen::IsPortrait()), "StandIn", title, {620, 480});
        // The dialog is all that this scene shows, so it is switched on here instead of by some
        // later event. With only the backdrop behind it, the dimmer has nothing to hold back and
        // goes off.
        dialog.object().SetActive(true);
        dialog.dimmer->SetActive(false);

        Object& panel = *dialog.panel;
        Bob(AddIcon(panel, "Picture", picture, {0, 104}, 130).object(), {0, 4}, 3);
        AddText(panel, "Message", "Ở đây chưa có gì: phần này không kèm theo ứng dụng.", {0, -28},
                InkText(30, {500, 100}));
        // Captures nothing, so the button can keep it after this builder has returned. The click
        // needs a living SoundSingleton, because PlayClickSound goes through its instance.
        const auto leave = [] {
            SoundSingleton::PlayClickSound();
            BackToHub();
        };
        const ButtonLook look{.size = {320, 76}, .label = "Quay về", .icon = "icons/home"};
        // The back key does the same as a press on the button, so both ways out share the sound
        // and the return to the hub.
        AddButton(panel, "BackMM", {0, -146}, look, {panel, leave}).keys = {Input::backKey};
    };
}

}  // namespace shell
