// Packs a sheet's sprites into pages.
#include "tools/bake/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr int pageSide = 2048;
constexpr int gutter = 2;  // pixels of repeated edge round each sprite, so that filtering never reaches a neighbour
// A page is loaded whole when any of its sprites is first drawn. A sprite of this many pixels or more, such as a
// backdrop, gets a page of its own, so that a scene that shows one of several does not hold them all.
constexpr int largeArea = pageSide * pageSide / 16;

using Slots = std::vector<stbrp_rect>;  // places on a page, gutters included; a slot's id is its sprite's index

bool IsLarge(const stbrp_rect& slot) {
    return slot.w * slot.h >= largeArea;
}

/// Takes a large sprite while there is one, and then as many slots as fit on one page out of those waiting.
Slots FillPage(Slots& waiting) {
    if (const auto large = std::ranges::find_if(waiting, IsLarge); large != waiting.end()) {
        const stbrp_rect slot = *large;
        waiting.erase(large);
        return {slot};
    }
    std::vector<stbrp_node> skyline(pageSide);
    stbrp_context packer;
    stbrp_init_target(&packer, pageSide, pageSide, skyline.data(), pageSide);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));

    const auto packed = [](const stbrp_rect& slot) { return slot.was_packed != 0; };
    Slots page;
    std::ranges::copy_if(waiting, std::back_inserter(page), packed);
    std::erase_if(waiting, packed);
    return page;
}

Image DrawPage(const Slots& slots, const std::vector<Sprite>& sprites) {
    int width = 0, height = 0;
    for (const stbrp_rect& slot : slots) {
        width = std::max(width, slot.x + slot.w);
        height = std::max(height, slot.y + slot.h);
    }
    Image page(width, height);
    for (const stbrp_rect& slot : slots) {
        page.Paste(sprites[slot.id].image.Cut({-gutter, -gutter, slot.w, slot.h}), slot.x, slot.y);
    }
    return page;
}

nlohmann::ordered_json Describe(const Sprite& sprite, size_t page, const stbrp_rect& slot) {
    nlohmann::ordered_json description{
        {"id", sprite.id},
        {"page", page},
        {"rect", {slot.x + gutter, slot.y + gutter, sprite.image.width(), sprite.image.height()}},
        {"size", sprite.size},
        {"pivot", sprite.pivot},
        {"border", sprite.border}};
    if (sprite.image.IsOpaque()) description["opaque"] = true;
    return description;
}

}  // namespace

void Atlas::Add(Sprite sprite) {
    CheckName(sprite.id);
    if (std::ranges::count(sprites_, sprite.id, &Sprite::id) > 0) Fail("'{}' is defined twice", sprite.id);
    if (std::max(sprite.image.width(), sprite.image.height()) > pageSide - 2 * gutter) {
        Fail("'{}' bakes to {}x{} pixels, more than a page holds: lower its data-scale", sprite.id,
             sprite.image.width(), sprite.image.height());
    }
    sprite.image.Bleed();
    sprites_.push_back(std::move(sprite));
}

Paths Atlas::Save(const Path& stem) const {
    if (sprites_.empty()) Fail("the sheet has no sprites");
    // The sprites that share pages, by the name of those pages, in the order of the sheet.
    std::vector<std::pair<std::string, Slots>> groups;
    for (int id = 0; id < int(sprites_.size()); ++id) {
        const Sprite& sprite = sprites_[id];
        auto group = std::ranges::find(groups, sprite.pages, &std::pair<std::string, Slots>::first);
        if (group == groups.end()) group = groups.insert(groups.end(), {sprite.pages, {}});
        group->second.push_back({id, sprite.image.width() + 2 * gutter, sprite.image.height() + 2 * gutter, 0, 0, 0});
    }

    Paths files;
    nlohmann::ordered_json index;
    size_t number = 0;
    for (auto& [pages, waiting] : groups) {
        for (; !waiting.empty(); ++number) {
            const Slots slots = FillPage(waiting);
            const Image page = DrawPage(slots, sprites_);
            const Path& file = files.emplace_back(fmt::format("{}.{}.page", stem.string(), number));
            page.SavePage(file);
            index["pages"].push_back({{"file", file.filename()}, {"width", page.width()}, {"height", page.height()}});
            for (const stbrp_rect& slot : slots) index["sprites"][slot.id] = Describe(sprites_[slot.id], number, slot);
        }
    }
    WriteFile(files.emplace_back(stem.string() + ".json"), index.dump());
    return files;
}

}  // namespace bake
