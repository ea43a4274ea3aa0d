// What each hero, worker and creature is drawn with, and where its parts sit.
#pragma once

#include "games/army/common.h"
#include "games/army/data/define.h"

namespace army {

enum class Gait { stand, walk, hop, fly };

/// A body plan, in design pixels from the ground under it.
struct Build {
    Gait gait;
    float height;
    Vec2 backLimb{0};  // a hip, or the root of a wing
    Vec2 frontLimb{0};
    std::optional<Vec2> shoulder;  // if it swings something
};

struct Costume {
    Build build;
    float size = 1;
    float facing = 1;  // along x, as it is drawn
    Image body;
    Image limb;
    Image arm;
};

/// The sprites that show a costume.
struct Puppet {
    Ref<Sprite> backLimb;
    Ref<Sprite> frontLimb;
    Ref<Sprite> body;
    Ref<Sprite> arm;

    /// Adds them to `trunk`, from back to front.
    static Puppet AddTo(Object& trunk);
    /// `pixel` is a design pixel in the trunk's units.
    void Wear(const Costume& costume, float pixel) const;
    void SetLook(Look look) const;
};

/// As in the names of sprites and sounds.
inline constexpr std::array elementNames{"fire", "poison", "wind", "ice"};

Costume HeroCostume(Element element);
Costume WorkerCostume(bool laden);
/// For an animation number of the enemy table.
Costume CreatureCostume(int animation);

/// The whole hero in one image.
Image HeroPortrait(Element element);
Image ElementBadge(Element element);
/// For an animation number of the skill table.
Image SkillImage(Element element, int animation);

}  // namespace army
