// The exchange panel, where diamonds buy coins or energy.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace army {

class IAP_COIN1 : public engine::Component {
public:
    /// One row of the exchange.
    struct Pack {
        int price;  // diamonds
        int amount;
        bool givesCoins;  // or else energy

        std::string PriceText() const;
        std::string AmountText() const;
    };

    static constexpr int packCount = 4;
    static inline engine::Ref<IAP_COIN1> instance;

    IAP_COIN1() { instance = this; }

    static Pack PackOf(int row);

    void ShowIAP();
    void Exchange(const Pack& pack);
    void Close();
};

}  // namespace army
