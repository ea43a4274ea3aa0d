// The saved game. It is loaded once a visit, and nothing is written before that.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace army {

class HeroSaveGame : public engine::Component {
public:
    static inline engine::Ref<HeroSaveGame> current;

    /// Every visit is one until the tutorial has been finished.
    static bool IsFirstPlayGame();

    void SaveAll() const;
    void SaveMaxLevel() const;
    void SaveE() const;
    void SaveD() const;
    void SaveLevelSkill() const;
    /// Notes that the tutorial has been finished.
    void SaveCount() const;

private:
    void OnCreate() override;
    void LoadGameAtLogoLoading();
    void Write(const char* key, int value) const;

    bool loaded_ = false;
};

}  // namespace army
