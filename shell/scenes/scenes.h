// The shell's scenes.
#pragma once

#include "shell/common.h"

namespace shell {

void BuildLoadingScene(Object& scene);
void BuildHubScene(Object& scene);
void BuildSelectPackScene(Object& scene);
void BuildQuestionScene(Object& scene);
void BuildPassScene(Object& scene);

void BuildLogoScene(Object& scene);
/// Leads straight on to the loading screen.
void BuildLoadScene(Object& scene);
/// Stands in for a scene that this app does not include, and leads back to the hub.
Template StandIn(std::string title, std::string picture);

}  // namespace shell
