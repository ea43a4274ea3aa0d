#include "games/army/tutorial.h"

#include "games/army/hero_save_game.h"
#include "games/army/texts.h"

namespace army {
namespace {

constexpr float hintSeconds = 100;
/// The hand comes from above, where it covers no figures, unless its target is too high to leave it room.
constexpr float highestFromAbove = 2.5f;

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
    const Vec2 target = lessons.at(_stepTuto).target->position();
    Tay->SetPosition(target);
    Tay->SetRotation(target.y < highestFromAbove ? 180 : 0);
}

}  // namespace army
