// The five-star rating dialog that may follow a won level.
#pragma once

#include "games/army/common.h"

namespace army {

class rate2 : public Component {
public:
    static constexpr const char* STRING_SAVE_COUT_RATE_GAME = "isRating1";
    static inline Ref<rate2> _current;

    rate2() { _current = this; }

    std::vector<Ref<Sprite>> stars;
    Ref<Object> _buttonConfirm;
    Ref<Text> _appearConfirm;  // the thanks

    /// Until the player has given one high rating, or three low ones.
    static bool MayAsk();

    void ShowInGame();
    void OnRateDialogStarClick(int rating);
    void OKConfirm();

private:
    bool IsConfirmed() const { return _appearConfirm->object().activeSelf(); }
    void Close();

    bool _isOKText = true;  // the choice is a high one
};

}  // namespace army
