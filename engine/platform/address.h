// Reading and building web, mail and app addresses.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What stands before the first colon, in small letters; empty without a colon.
std::string SchemeOf(std::string_view address);

/// It begins with "http://" or "https://".
bool IsWebAddress(std::string_view address);

/// The host or mail domain, with the port if it names one, in small letters: "example.com:8080".
std::string ServerOf(std::string_view address);

/// Its host or mail domain is under ".invalid", as the shipped ones are: it leads nowhere.
bool IsPlaceholder(std::string_view address);

/// The text as it may stand in a query. A space becomes "%20".
std::string EscapeForAddress(std::string_view text);

}  // namespace engine
