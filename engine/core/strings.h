// Small operations on UTF-8 text.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The parts between the separators, empty ones included: always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// With A to Z made small.
std::string Lowercase(std::string_view text);

/// The number that the whole text spells, if it does and the number fits.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// The first `shown` names in quotes, then how many more there are: "a", "b", "c" and 7 more.
std::string QuoteSome(const std::vector<std::string>& names, std::size_t shown);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::string EncodeUtf8(char32_t character);

}  // namespace engine
