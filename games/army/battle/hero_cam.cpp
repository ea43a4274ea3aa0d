/*
 * Pans the battle view while a drag that began off the widgets is held, and turns the screen to
 * landscape half a second after the start.
 */
#include "games/army/battle/hero_cam.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "games/army/battle/player_temp.h"
#include "games/army/main_game.h"

namespace army {

using engine::Camera;
using engine::Input;
using engine::Log;
using engine::Orientation;
using engine::Screen;
using engine::Ui;

void HeroCam::OnStart() {
    Delay("Orient", 0.5f, [] {
        Screen::SetOrientation(Orientation::landscapeLeft);
        Log("screen {} x {}", Screen::Size().x, Screen::Size().y);
    });
}

void HeroCam::OnFrame() {
    if (!MainGame::InBattle() || PlayerTemp::instance->IsPlacing() || !Input::Held()) return startMousePos.reset();

    const float pointerX = Camera::ScreenToWorld(Input::Pointer()).x;
    if (Input::Pressed() && !Ui::WidgetAt(Input::Pointer())) startMousePos = pointerX;
    // The held world x stays fixed while the view moves: held at 1.0 with the pointer now over
    // 1.4, the view goes 0.4 left.
    if (startMousePos) PanTo(object().position().x + *startMousePos - pointerX);
}

}  // namespace army
