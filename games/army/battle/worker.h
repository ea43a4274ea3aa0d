// A worker, who walks up to the mine and carries coins back down to the castle.
#pragma once

#include "games/army/battle/figure.h"

namespace army {

class Worker : public Component {
public:
    Ref<Figure> figure;
    Ref<Object> highlight;  // marks a new one

private:
    void OnEnable() override;
    void OnFrame() override;
    void Carry(bool gold);

    bool _haveGold = false;
};

}  // namespace army
