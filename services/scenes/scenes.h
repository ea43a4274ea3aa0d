// The services' scene data.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "services/game_hooks.h"

namespace services {

/// The order for a canvas of dialogs, which must lie over the cross-promotion icon.
inline constexpr int dialogOrder = 10;

/// Adds the objects that every scene reaches, unless the run has them already.
void AddServices(engine::Object& scene, const GameHooks& hooks);

/// The scene's own small copy of the cross-promotion icon, on a canvas.
engine::Object& AddPromoCopy(engine::Object& parent, engine::Vec2 position);

void BuildAdTestScene(engine::Object& scene);

// For AddServices.
void BuildPromoRoot(engine::Object& root);
void BuildPromoInterstitial(engine::Object& screen);

}  // namespace services
