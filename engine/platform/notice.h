// Short notices to the player.
#pragma once

#include <string>

namespace engine {

/// Shows the text over the app for a moment, once those given before it have gone. One that is already waiting or
/// showing is not given again.
void ShowNotice(std::string text);

}  // namespace engine
