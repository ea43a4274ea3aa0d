// The shell's scenes.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace shell {

void BuildLoadingScene(engine::Object& scene);
void BuildHubScene(engine::Object& scene);
void BuildSelectPackScene(engine::Object& scene);
void BuildQuestionScene(engine::Object& scene);
void BuildPassScene(engine::Object& scene);

void BuildLogoScene(engine::Object& scene);
/// Leads straight on to the loading screen.
void BuildLoadScene(engine::Object& scene);
/// Stands in for a scene that this app does not include, and leads back to the hub.
engine::Template StandIn(std::string title, std::string picture);

}  // namespace shell
