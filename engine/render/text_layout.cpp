/*
 * Turns a tagged text into letters with colours and positions. Measure strips the tags and finds
 * each character's advance once, in units of the font size, so LayOut can try smaller sizes
 * without measuring again. For each size it divides the box's width by that size and wraps the
 * same characters, until they fit or the size is small enough to stop. Runs are views into that
 * one vector of characters, which must outlive them and stay unchanged.
 */
#include "engine/render/text_layout.h"

#include <charconv>
#include <span>

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/render/detail/font.h"

namespace engine {
namespace {

// In units of the font size.
constexpr float lineHeight = 1.25f;
constexpr float capitalHeight = 0.7f;

constexpr float smallestSize = 10;
constexpr float shrinkStep = 0.95f;

/// For the tags that name their colour.
constexpr std::pair<std::string_view, Color> namedColors[] = {{"<color=green>", Rgb(0x8fe36a)},
                                                              {"<color=yellow>", Rgb(0xffdf5e)}};

struct Character {
    char32_t code;
    std::optional<Color> color;
    float advance = 0;  // in units of the font size
};
using Run = std::span<const Character>;

/// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    // A malformed tag returns false with the text untouched, so it is shown as ordinary
    // characters. Tags do not nest: a closing tag drops the colour altogether instead of going
    // back to an outer one.
    constexpr std::string_view opening = "<color=#", closing = "</color>";
    constexpr std::size_t digitsEnd = opening.size() + 6;
    if (text.starts_with(closing)) {
        color.reset();
        text.remove_prefix(closing.size());
        return true;
    }
    for (const auto& [tag, named] : namedColors) {
        if (!text.starts_with(tag)) continue;
        color = named;
        text.remove_prefix(tag.size());
        return true;
    }
    // The size check comes first because the character after the six digits is read next.
    if (!text.starts_with(opening) || text.size() <= digitsEnd || text[digitsEnd] != '>') return false;
    std::uint32_t hex = 0;
    // Parsing must end exactly at the closing bracket, or a tag with a stray character among its
    // digits would pass with a shortened number.
    if (std::from_chars(&text[opening.size()], &text[digitsEnd], hex, 16).ptr != &text[digitsEnd]) return false;
    color = Rgb(hex);
    text.remove_prefix(digitsEnd + 1);
    return true;
}

std::vector<Character> Measure(std::string_view text) {
    std::vector<Character> characters;
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color)) continue;
        const char32_t code = TakeCharacter(text);
        characters.push_back({code < ' ' && code != '\n' ? U' ' : code, color});
    }
    Font& font = RunState<Font>();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].code == '\n') continue;
        // An advance depends on the character that follows, and a line's last one is measured as
        // if before a space. A word that Wrap breaks off is followed by a space too, so its
        // advances hold for any width.
        const bool endsLine = i + 1 == characters.size() || characters[i + 1].code == '\n';
        characters[i].advance = font.Advance(characters[i].code, endsLine ? U' ' : characters[i + 1].code);
    }
    return characters;
}

float Width(Run run) {
    float width = 0;
    for (const Character& character : run) width += character.advance;
    return width;
}

/// Breaks at line feeds, and at the last space within `limit`. A word that is wider than that stays whole.
std::vector<Run> Wrap(Run text, float limit) {
    std::vector<Run> lines;
    std::size_t start = 0, lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += text[i].advance;
        if (text[i].code == ' ') lastSpace = i;
        const bool isFeed = text[i].code == '\n';
        // Without a space past the line's start there is nowhere to break, so an overlong word
        // runs on.
        if (!isFeed && (width <= limit || lastSpace <= start)) continue;

        const std::size_t end = isFeed ? i : lastSpace;
        lines.push_back(text.subspan(start, end - start));
        // The space or line feed at the break belongs to neither line. With advances of 1 and a
        // limit of 5, "aaa bbb" overflows at its second b, breaks at index 3, and goes on from
        // index 4 with a width of 2.
        start = end + 1;
        width = Width(text.subspan(start, i + 1 - start));
    }
    lines.push_back(text.subspan(start));
    return lines;
}

/// As few lines as Wrap gives, but of even length, so that no word is left alone on the last.
std::vector<Run> WrapEvenly(Run text, float limit) {
    std::vector<Run> lines = Wrap(text, limit);
    if (lines.size() == 1 || std::isinf(limit)) return lines;
    // Narrower limits are tried in steps of 5%, down to half, and the last one that needs no extra
    // line wins.
    for (float tighter = limit * shrinkStep; tighter > limit / 2; tighter *= shrinkStep) {
        std::vector<Run> evener = Wrap(text, tighter);
        if (evener.size() > lines.size()) break;
        lines = std::move(evener);
    }
    return lines;
}

Vec2 Extent(const std::vector<Run>& lines) {
    float width = 0;
    for (const Run line : lines) width = std::max(width, Width(line));
    return {width, static_cast<float>(lines.size()) * lineHeight};
}

}  // namespace

TextLayout LayOut(std::string_view text, const TextStyle& style) {
    const std::vector<Character> characters = Measure(text);
    // Infinity lets a side without a limit pass each comparison below and never cause a wrap.
    const Vec2 box{style.box.x > 0 ? style.box.x : INFINITY, style.box.y > 0 ? style.box.y : INFINITY};

    TextLayout layout{.size = style.size};
    // Rounding down keeps sizes whole, as in 28, 26, 24. The text may still overflow its box once
    // it has reached the smallest size, and a style that starts at or below that size is never
    // shrunk.
    for (;; layout.size = std::floor(layout.size * shrinkStep)) {
        const Vec2 extent = Extent(Wrap(characters, box.x / layout.size)) * layout.size;
        if ((extent.x <= box.x && extent.y <= box.y) || layout.size <= smallestSize) break;
    }
    const auto wrap = style.align == Align::centre ? WrapEvenly : Wrap;
    const std::vector<Run> lines = wrap(characters, box.x / layout.size);
    layout.extent = Extent(lines) * layout.size;

    const float shareLeftOfOrigin = static_cast<float>(style.align) / 2;
    // This centres the capitals within the first line's height. A single line of size 28 is 35
    // high and gets a baseline of -9.8, half a capital's height below the origin.
    float baseline = (layout.extent.y - (lineHeight + capitalHeight) * layout.size) / 2;
    for (const Run line : lines) {
        float x = -Width(line) * layout.size * shareLeftOfOrigin;
        for (const Character& character : line) {
            // Spaces produce no letter but still move the pen.
            if (character.code != ' ') layout.letters.push_back({character.code, character.color, {x, baseline}});
            x += character.advance * layout.size;
        }
        baseline -= lineHeight * layout.size;
    }
    return layout;
}

}  // namespace engine
