// The bonus that lies on the field. The tank that picks it up applies it.
#pragma once

#include "games/tank/common.h"

namespace tank {

enum class Bonus { Star, Bomb, Helmet, Shovel, Life, Time };
inline constexpr int bonusCount = 6;

class BonusController : public Component {
public:
    Ref<Sprite> picture;
    std::array<Image, bonusCount> pictures;  // by kind
    Image Sprite500Points;

    Bonus Type() const { return type_; }
    void SetType(Bonus type);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    Bonus type_ = Bonus::Star;
};

}  // namespace tank
