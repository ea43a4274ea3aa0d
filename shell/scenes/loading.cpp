// The loading screen, and the shell's persistent objects.
#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "engine/ui/notice_plate.h"
#include "engine/ui/palette.h"
#include "services/shared/lantern.h"
#include "shell/extras/my_api_controller.h"
#include "shell/extras/small_components.h"
#include "shell/loading_controller.h"
#include "shell/scenes/parts.h"
#include "shell/scenes/scenes.h"
#include "shell/sounds.h"

namespace shell {

using engine::AddBar;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::AudioSource;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::FadeTo;
using engine::KeepInSight;
using engine::Object;
using engine::Screen;
using engine::Time;
using engine::WhiteText;
using services::AddLantern;
namespace palette = engine::palette;

namespace {

void BuildInterfaceSounds(Object& object) {
    for (const char* sound : {"quiz/click", "quiz/success", "quiz/failed", "quiz/screenshot"})
        object.Add<AudioSource>(sound);
    object.Add<SoundSingleton>();
}

void BuildEffectBank(Object& object) {
    // Add gives back a reference to the new component, so the lists below are filled in place on
    // the object that already holds it.
    Sound& bank = object.Add<Sound>();
    // Naming the pair type once lets the other braces be read as pairs too. Numbering starts at 1
    // and includes the count, so "right" with 6 gives "quiz/right1" to "quiz/right6". The list
    // ends up with 6 + 7 + 5 = 18 names, in the order right, wrong, next. A count must match the
    // numbered sounds that exist.
    for (const auto& [kind, count] : {std::pair{"right", 6}, {"wrong", 7}, {"next", 5}}) {
        for (int i = 1; i <= count; ++i) bank.SoundFXSingle.push_back(fmt::format("quiz/{}{}", kind, i));
    }
    bank.SoundFXMulty = {"quiz/carousel"};
    bank.SoundBG = {"quiz/theme"};
    object.Add<ThemeMusic>();
}

}  // namespace

void BuildLoadingScene(Object& scene) {
    scene.AddChild("SoundSingleton", BuildInterfaceSounds);
    scene.AddChild("Sound", BuildEffectBank);
    scene.AddChild("MyAPIController").Add<MyAPIController>();

    // The controller is made before the canvas, because the handlers further down bind to it and
    // its fields are filled as the widgets appear.
    LoadingController& loading = scene.AddChild("LoadingController").Add<LoadingController>();
    loading.object().Add<QuitOnEscapeOrBack>();
    loading.question0 = "questions/basic.json";
    loading.question1 = "questions/normal.json";
    loading.question2 = "questions/user.json";

    Object& canvas = AddDuskCanvas(scene);
    // The sky is there at once, and the rest fades in once it has loaded.
    AddSprite(AddCanvas(scene, "FirstSight", -1), "Sky", "sky/dusk");
    // The alpha drops to 0 before the fade is set up, so this canvas does not flash up at full
    // strength. The FirstSight canvas is a separate child of the scene, so the group's alpha
    // leaves its sky alone.
    canvas.Add<CanvasGroup>().alpha = 0;
    FadeTo(canvas, 1, 0.3f).After(Time::frame);

    AddLantern(canvas, {-470, 270}, 1.1f);
    AddLantern(canvas, {-330, 340}, 0.8f, "dusk/lantern-gold");
    AddLantern(canvas, {380, 320}, 0.95f);
    AddFace(canvas, {0, 210}, 340).image = "faces/think1";
    AddTitle(canvas, {0, 66}, 112);

    loading.loadingText = AddText(canvas, "LoadingText", "Đang tải...", {0, -118}, WhiteText(36));
    loading.slider = AddBar(canvas, "Slider", {0, -174}, 560, palette::sun);
    loading.slider->object().Add<KeepInSight>();  // a notice of the start-up waits elsewhere
    // On the bar, so that it goes with it.
    loading.progressText = AddText(loading.slider->object(), "ProgressText", "", {}, WhiteText(22));

    // A tap anywhere in the landscape area, Space and Return all lead to the same EnterMM handler.
    AddTouchArea(canvas, "EnterMM", {}, Screen::landscapeSize, {loading, &LoadingController::EnterMM}).keys = {
        "Space", "Return"};
    const ButtonLook rate{
        .tone = palette::sun, .size = {220, 68}, .label = "Đánh giá", .icon = "icons/star", .textSize = 26};
    // LogoRate takes the button's object, hence the call to object() at the end.
    loading.LogoRate =
        AddButton(canvas, "GoToStore", {506, -296}, rate, {loading, &LoadingController::GoToStore}).object();
}

}  // namespace shell
