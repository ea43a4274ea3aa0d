// The fruit game's scenes, for the build list.
#pragma once

#include "engine/core/object.h"

namespace fruit {

void BuildSplashScene(engine::Object& scene);
void BuildHomeScene(engine::Object& scene);
void BuildClassicScene(engine::Object& scene);
void BuildArcadeScene(engine::Object& scene);
void BuildRelaxScene(engine::Object& scene);

}  // namespace fruit
