// What each hero, worker and creature is drawn with, and where its parts sit.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/look.h"
#include "engine/render/sprite.h"
#include "games/army/data/define.h"

namespace army {

enum class Gait { stand, walk, hop, fly };

/// A body plan, in design pixels from the ground under it.
struct Build {
    Gait gait;
    float height;
    engine::Vec2 backLimb{0};  // a hip, or the root of a wing
    engine::Vec2 frontLimb{0};
    std::optional<engine::Vec2> shoulder;  // if it swings something
};

struct Costume {
    Build build;
    float size = 1;
    float facing = 1;  // along x, as it is drawn
    engine::Image body;
    engine::Image limb;
    engine::Image arm;
};

/// The sprites that show a costume.
struct Puppet {
    engine::Ref<engine::Sprite> backLimb;
    engine::Ref<engine::Sprite> frontLimb;
    engine::Ref<engine::Sprite> body;
    engine::Ref<engine::Sprite> arm;

    /// Adds them to `trunk`, from back to front.
    static Puppet AddTo(engine::Object& trunk);
    /// `pixel` is a design pixel in the trunk's units.
    void Wear(const Costume& costume, float pixel) const;
    void SetLook(engine::Look look) const;
};

/// As in the names of sprites and sounds.
inline constexpr std::array elementNames{"fire", "poison", "wind", "ice"};

Costume HeroCostume(Element element);
Costume WorkerCostume(bool laden);
/// For an animation number of the enemy table.
Costume CreatureCostume(int animation);

/// The whole hero in one image.
engine::Image HeroPortrait(Element element);
engine::Image ElementBadge(Element element);
/// For an animation number of the skill table.
engine::Image SkillImage(Element element, int animation);

}  // namespace army
