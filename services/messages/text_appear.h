// The floating message that any scene can show, and its pool.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/core/ref.h"
#include "services/messages/floating_text.h"

namespace services {

/// Template 0 is the floating message.
class PoolForAds : public engine::ObjectPool {
public:
    static inline engine::Ref<PoolForAds> current;

    PoolForAds() { PoolCount = 3; }

private:
    void OnCreate() override { current = this; }
};

class TextAppear : public FloatingText {
public:
    static void ShowMeesergerText(std::string text, float x, float y, float z, int color, Motion typemove, float time) {
        const engine::Ref<engine::Object> copy = PoolForAds::current->GetPoolObject(0);
        copy->Get<TextAppear>()->SetUp(x, y, z, std::move(text), color, typemove, time);
        copy->SetActive(true);
    }

private:
    void OnCreate() override { object().Persist(); }
};

}  // namespace services
