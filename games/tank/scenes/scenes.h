// The tank game's scenes.
#pragma once

#include "engine/core/object.h"

namespace tank {

/// The field and the game's managers. It adds the GUI scene to itself.
void BuildBattleScene(engine::Object& scene);
void BuildGuiScene(engine::Object& scene);
void BuildEditorScene(engine::Object& scene);

}  // namespace tank
