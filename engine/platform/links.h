// Handing an address or a text to another app.
#pragma once

#include <string>

#include "engine/platform/address.h"

namespace engine {

/// Opens a web or "mailto:" address, or one whose scheme is in the setting "appSchemes". Any other is an error.
void OpenLink(const std::string& address);

/// Lets the player pass the text on.
void Share(const std::string& text);

}  // namespace engine
