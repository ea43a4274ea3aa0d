/*
 * Takes addresses apart as plain text and escapes text for them. SchemeOf and ServerOf make the
 * cuts; ServerIdentityOf builds on both to bring different spellings of a server to one host and
 * port, and IsPlaceholder looks at the host alone.
 */
#include "engine/platform/address.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <cstring>

#include "engine/core/strings.h"

namespace engine {
namespace {

std::string Ipv4Text(in_addr address) {
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

/// A numeric host, bracketed if it is IPv6, as the one spelling of the address it names; a name as it is.
std::string NumericHostAsItsAddress(std::string_view host) {
    in_addr ipv4{};
    if (inet_aton(std::string(host).c_str(), &ipv4)) return Ipv4Text(ipv4);  // the forms that curl reads too
    in6_addr ipv6{};
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
    // inet_pton takes no brackets, so they come off first. Whatever is not a bracketed IPv6
    // address is returned unchanged.
    if (!bracketed || inet_pton(AF_INET6, std::string(host.substr(1, host.size() - 2)).c_str(), &ipv6) != 1) {
        return std::string(host);
    }
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        // A mapped address carries the IPv4 one in its last four bytes, already in network order.
        std::memcpy(&ipv4, &ipv6.s6_addr[12], sizeof ipv4);
        return Ipv4Text(ipv4);
    }
    char text[INET6_ADDRSTRLEN] = "";
    // Printing from the bytes evens out the spelling: "[0:0:0:0:0:0:0:1]" becomes "[::1]".
    inet_ntop(AF_INET6, &ipv6, text, sizeof text);
    return fmt::format("[{}]", text);
}

}  // namespace

std::string SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    return colon == std::string_view::npos ? "" : Lowercase(address.substr(0, colon));
}

bool IsWebAddress(std::string_view address) {
    const std::string small = Lowercase(address);
    return small.starts_with("http://") || small.starts_with("https://");
}

std::string ServerOf(std::string_view address) {
    // Without a colon, npos + 1 wraps to 0 and the whole text is kept.
    std::string_view rest = address.substr(address.find(':') + 1);
    if (rest.starts_with("//")) rest.remove_prefix(2);
    const std::string_view userHostAndPort = rest.substr(0, rest.find_first_of("/?#"));
    return Lowercase(Split(userHostAndPort, '@').back());
}

std::string ServerIdentityOf(std::string_view address) {
    const std::string server = ServerOf(address);
    const std::size_t bracket = server.starts_with('[') ? server.find(']') : std::string::npos;
    // The colons inside brackets are no port separators: "[::1]:80" has its bracket at 4, so the
    // host ends at 5 and the port starts at 6.
    const std::size_t hostEnd = bracket != std::string::npos ? bracket + 1 : server.rfind(':');
    const std::string_view host = std::string_view(server).substr(0, hostEnd);
    const std::string_view port = hostEnd < server.size() ? std::string_view(server).substr(hostEnd + 1) : "";
    const std::optional<int> number = Parse<int>(port);
    const std::string_view implied = SchemeOf(address) == "https" ? "443" : "80";
    // A port that parses is printed from its number, an empty one as in "host:" becomes the
    // implied one, and other text stays as it is.
    return fmt::format("{}:{}", NumericHostAsItsAddress(host),
                       number         ? std::to_string(*number)
                       : port.empty() ? implied
                                      : port);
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
            // The cast keeps bytes above 127 from being formatted as negative numbers. A "%" is
            // escaped too, so text that is already escaped changes again: "%20" becomes "%2520".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace engine
