#include "engine/platform/address.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {

std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    return colon == std::string_view::npos ? "" : Lowercase(address.substr(0, colon));
}

bool IsWebAddress(std::string_view address) {
    const std::string small = Lowercase(address);
    return small.starts_with("http://") || small.starts_with("https://");
}

std::string ServerOf(std::string_view address) {
    std::string_view rest = address.substr(address.find(':') + 1);
    if (rest.starts_with("//")) rest.remove_prefix(2);
    const std::string_view userHostAndPort = rest.substr(0, rest.find_first_of("/?#"));
    return Lowercase(Split(userHostAndPort, '@').back());
}

bool IsPlaceholder(std::string_view address) {
    return Split(ServerOf(address), ':').front().ends_with(".invalid");
}

std::string EscapeForAddress(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (plain.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace engine
