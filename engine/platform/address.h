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

/// The server that a web address leads to, told by what it is rather than how it is spelled: a numeric host as the
/// address that it names, read as the network reads it ("2130706444", "0x7f00000c", "127.12" and
/// "[::ffff:127.0.0.12]" are all "127.0.0.12"), a name in small letters, and the port that the scheme implies when
/// it names none: "127.0.0.12:80". A name is not looked up.
std::string ServerIdentityOf(std::string_view address);

/// Its host or mail domain is under ".invalid", as the shipped ones are: it leads nowhere.
bool IsPlaceholder(std::string_view address);

/// The text as it may stand in a query. A space becomes "%20".
std::string EscapeForAddress(std::string_view text);

}  // namespace engine
