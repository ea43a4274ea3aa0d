// The button that opens the maker's page, and gives diamonds the first time ever.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"

namespace army {

class HeroFBShare : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Object> badge;  // promises the bonus

    void Like();

private:
    void OnStart() override { ShowStatus(); }
    void ShowStatus();
    static void OpenFacebookPage();
    engine::Sequence BonusLikePage();

    bool granting_ = false;
};

}  // namespace army
