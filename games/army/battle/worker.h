// A worker, who walks up to the mine and carries coins back down to the castle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "games/army/battle/figure.h"

namespace army {

class Worker : public engine::Component {
public:
    engine::Ref<Figure> figure;
    engine::Ref<engine::Object> highlight;  // marks a new one

private:
    void OnEnable() override;
    void OnFrame() override;
    void Carry(bool gold);

    bool _haveGold = false;
};

}  // namespace army
