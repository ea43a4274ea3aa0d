// Three menu buttons serve as stepping stones.
// The first is honest, the second sinks, and the third gave fair warning.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/look.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::AddSprite;
using engine::AddText;
using engine::BoxCollider;
using engine::Clip;
using engine::Object;
using engine::Vec2;
using engine::WhiteText;
namespace ease = engine::ease;

// Builds a level with three stepping stones at x -1.35, 0.1 and 1.55. Each is a still holder with
// a moving face inside it, a press clip played on the holder, and a zone above. The names of clip
// and zone are read from the fifth level's button record, so they must be set before this runs;
// the player and the trigger are then written back to the same slot.
void FakeButtons(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |######               ######| 3
        |######^^^^^^^^^^^^^^^######|)");
    struct Look {
        const char* label;
        const char* image;
        float sinksTo;
    };
    constexpr Look looks[] = {{"Main Menu", "ui/button-sky", -0.08f},
                              {"Rate", "ui/button-sun", -1.8f},
                              {"Caution", "ui/button-coral", -0.08f}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        Level5Objects::FakeButton& button = stage.events.level5Objects.buttons[i];
        const Vec2 place{-1.35f + 1.45f * static_cast<float>(i), -0.95f}, size{1, 0.4f};
        Object& holder = level.root.AddChild("FakeButton", place);
        Object& face = AddSprite(holder, "Face", looks[i].image, {}, size).object();
        face.Add<BoxCollider>(size);
        AddText(face, "Label", looks[i].label, {}, WhiteText(24));
        // The face dips by 0.08 in 0.1 s, waits until 0.45 and then goes to sinksTo. For -0.08
        // that last leg is no move at all; for -1.8 it takes the footing away, as the collider
        // sits on the face.
        Clip press =
            Clip(button.pressedState, 1)
                .Position("Face",
                          {{0, {}}, {0.1f, {0, -0.08f}}, {0.45f, {0, -0.08f}}, {1, {0, looks[i].sinksTo}, ease::In}})
                .Event(0, "press");
        if (&looks[i] == std::end(looks) - 1) {
            AddSpikes(face, {0.35f, -0.12f});
            press.Position("Face/Spikes", {{0, {0.35f, -0.12f}}, {0.08f, {0.35f, 0.19f}}}).Event(0, "spike");
        }
        button.anim = AddStates(holder, "Default");
        button.anim->Add(press);
        // Half the face's height is 0.2, so this strip, from 0.2 to 0.3 above its centre, begins
        // right at its top.
        button.trigger = level.Zone(std::string("L5") + button.keyword, place + Vec2{0, 0.25f}, {1, 0.1f});
    }
}

}  // namespace trap
