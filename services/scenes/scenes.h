// The services' scene data.
#pragma once

#include "services/common.h"
#include "services/game_hooks.h"

namespace services {

/// The order for a canvas of dialogs, which must lie over the cross-promotion icon.
inline constexpr int dialogOrder = 10;

/// Adds the objects that every scene reaches, unless the run has them already.
void AddServices(Object& scene, const GameHooks& hooks);

/// The scene's own small copy of the cross-promotion icon, on a canvas.
Object& AddPromoCopy(Object& parent, Vec2 position);

void BuildAdTestScene(Object& scene);

// For AddServices.
void BuildPromoRoot(Object& root);
void BuildPromoInterstitial(Object& screen);

}  // namespace services
