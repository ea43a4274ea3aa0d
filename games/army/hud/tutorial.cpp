#include "games/army/hud/tutorial.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hud/texts.h"
#include "services/messages/floating_text.h"

namespace army {

using engine::Analytics;
using engine::Camera;
using engine::Canvas;
using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float hintSeconds = 100;
/// The hand comes from above, where it covers no figures, unless its target is too high to leave it room or the hint
/// lies in its way. Design pixels: the height over the middle of the screen, and what the hand takes above its target.
constexpr float highestFromAbove = 200;
constexpr float handReach = 150;

}  // namespace

void Tutorial::Pass(Step step) {
    if (!IsAt(step)) return;
    Spotlight(false);
    if (step == closeUpgrades) return Graduate();

    _stepTuto = static_cast<Step>(step + 1);
    const Lesson& lesson = lessons.at(_stepTuto);
    TextDialog::instance->ShowMeesergerText(lesson.hint, {0, lesson.hintHeight}, lesson.color, TextDialog::MOVE_BLIND,
                                            hintSeconds);
    cover->object().SetActive(true);
    Spotlight(true);
}

void Tutorial::End() {
    _stepTuto = over;
    cover->object().Destroy();
}

void Tutorial::Graduate() {
    TextDialog::instance->Blink("Let Go!", 3);
    End();
    HeroSaveGame::current->SaveCount();
    Analytics::LogEvent("Start", "FinishTuto", "1");
}

// A control is lifted over the cover by a canvas of its own.
void Tutorial::Spotlight(bool on) {
    if (!lessons.contains(_stepTuto)) return;
    const Lesson& lesson = lessons.at(_stepTuto);
    for (const Ref<Object>& control : {lesson.target, lesson.topic}) {
        if (!control) continue;
        Canvas& lift = control->GetOrAdd<Canvas>();
        lift.plane = cover->plane;
        lift.order = cover->order + 1;
        lift.SetEnabled(on);
    }
}

void Tutorial::OnLateFrame() {
    if (!lessons.contains(_stepTuto)) return;
    const Lesson& lesson = lessons.at(_stepTuto);
    const Vec2 target = lesson.target->position();
    const float pixels = Camera::Main()->pixelsPerUnit;
    const float height = (target - Camera::ScreenToWorld({})).y * pixels;
    const float hintAbove = lesson.hintHeight * pixels - height;
    const bool fromAbove = height < highestFromAbove && (hintAbove <= 0 || hintAbove > handReach);
    Tay->SetPosition(target);
    Tay->SetRotation(fromAbove ? 180 : 0);
}

}  // namespace army
