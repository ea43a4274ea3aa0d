// The bonus that lies on the field. The tank that picks it up applies it.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace tank {

enum class Bonus { Star, Bomb, Helmet, Shovel, Life, Time };
inline constexpr int bonusCount = 6;

class BonusController : public engine::Component {
public:
    engine::Ref<engine::Sprite> picture;
    std::array<engine::Image, bonusCount> pictures;  // by kind
    engine::Image Sprite500Points;

    Bonus Type() const { return type_; }
    void SetType(Bonus type);

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    Bonus type_ = Bonus::Star;
};

}  // namespace tank
