/*
 * Works on bytes and, for the two character functions, on UTF-8 sequences. Trim, Split and
 * TakeCharacter hand out or shorten views into the caller's text, so that text has to outlive the
 * results.
 */
#include "engine/core/strings.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <bit>

namespace engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Each round cuts off one part and its separator, so "a,,b" gives "a", "" and "b". Without a
    // separator, end is npos and substr takes all that is left.
    while (true) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string Lowercase(std::string_view text) {
    std::string small(text);
    for (char& letter : small) {
        // Bytes of multi-byte UTF-8 characters are 0x80 or above, so they pass through unchanged.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return small;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    // The leading one bits give the length: none is ASCII, one is a stray continuation byte, and
    // more than four is no valid lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call reads it as a character of its own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        // Each continuation byte adds six bits: for 0xC3 0xA9 the lead gives 3, and 3 << 6 | 0x29
        // is 0xE9.
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string EncodeUtf8(char32_t character) {
    if (character < 0x80) return {static_cast<char>(character)};
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Fills from the last byte back, six bits at a time, so that what remains for the lead is its
    // own top bits. For 0xE9, byte 1 becomes 0xA9 and 3 remains, which makes the lead 0xC3.
    for (int i = length - 1; i > 0; --i, character >>= 6) bytes[i] = static_cast<char>(0x80 | (character & 0x3f));
    bytes[0] = static_cast<char>((0xff00 >> length) | character);
    return bytes;
}

std::string QuoteSome(const std::vector<std::string>& names, std::size_t shown) {
    // Keeps begin() + shown within the list.
    shown = std::min(names.size(), shown);
    std::string quoted = fmt::format("\"{}\"", fmt::join(names.begin(), names.begin() + shown, "\", \""));
    if (names.size() > shown) quoted += fmt::format(" and {} more", names.size() - shown);
    return quoted;
}

}  // namespace engine
