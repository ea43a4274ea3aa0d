// The button that opens the maker's page, and gives diamonds the first time ever.
#pragma once

#include "games/army/common.h"

namespace army {

class HeroFBShare : public Component {
public:
    Ref<Text> label;
    Ref<Object> badge;  // promises the bonus

    void Like();

private:
    void OnStart() override { ShowStatus(); }
    void ShowStatus();
    static void OpenFacebookPage();
    Sequence BonusLikePage();

    bool granting_ = false;
};

}  // namespace army
