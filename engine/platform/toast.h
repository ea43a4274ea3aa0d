// Short notices to the player.
#pragma once

#include <string>

namespace engine {

/// Shows the text over the app for a moment.
void ShowToast(std::string text);

}  // namespace engine
