/*
 * Trades diamonds for coins or energy. PackOf turns a table row into a Pack, whose text methods
 * label it, and Exchange checks the price, moves the counters and saves. A purchase leaves the
 * panel open, while a shortage of diamonds ends in Close, which returns to the play state.
 */
#include "games/army/screens/iap_coin1.h"

#include <fmt/core.h>

#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "services/data_game.h"

namespace army {

using services::DataGame;

namespace {

constexpr int coinRows = 2;
constexpr float messageSeconds = 3;

// Splits off the last three digits at each call: 1234567 gives "1,234" and then ",567". The zero
// padding keeps 1005 as "1,005".
std::string WithThousands(int number) {
    if (number < 1000) return std::to_string(number);
    return fmt::format("{},{:03}", WithThousands(number / 1000), number % 1000);
}

}  // namespace

std::string IAP_COIN1::Pack::PriceText() const {
    return WithThousands(price);
}

std::string IAP_COIN1::Pack::AmountText() const {
    return WithThousands(amount) + " " + (givesCoins ? DataGame::IAP_NAME_ITEM_COIN1 : DataGame::IAP_NAME_ITEM_COIN2);
}

// `row` must index the table. Rows 0 and 1 give coins, later ones energy.
IAP_COIN1::Pack IAP_COIN1::PackOf(int row) {
    const auto& [price, amount] = DataGame::IAP_PACK_COIN1[row];
    return {price, amount, row < coinRows};
}

void IAP_COIN1::ShowIAP() {
    HeroGame::instance->OpenPanel(object(), STATE_IAP_COIN);
}

void IAP_COIN1::Exchange(const Pack& pack) {
    HeroGame& game = *HeroGame::instance;
    if (game.Diamond.value() < pack.price) {
        HeroSound::PlaySoundFXDelayTime(Fx::failure);
        TextDialog::instance->Announce("You don't have enough Diamond! ", messageSeconds);
        return Close();
    }
    // Both counters change before SaveAll, so the save holds the payment together with the goods.
    game.Diamond.Add(-pack.price);
    (pack.givesCoins ? game.Coin : game.E).Add(pack.amount);
    HeroSaveGame::current->SaveAll();
    HeroSound::PlaySoundFXDelayTime(Fx::reward);
    TextDialog::instance->Announce(fmt::format("Get {} {}", pack.amount, pack.givesCoins ? "Coin" : "Enegy"),
                                   messageSeconds);
}

void IAP_COIN1::Close() {
    object().SetActive(false);
    HeroGame::instance->ChangeStateToGamePlayFromSubState();
}

}  // namespace army
