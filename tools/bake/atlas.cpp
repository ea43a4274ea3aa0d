// Packs a sheet's sprites into pages.
#include "tools/bake/atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr int pageSide = 2048;
// Pixels of repeated edge round each sprite in its smallest rendition, so that filtering never reaches a neighbour.
constexpr int leastGutter = 2;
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

/// In the pixels of the page's own scale.
int GutterAt(double scale) {
    return int(std::ceil(leastGutter * std::max(scale / renditionScales[0], 1.0)));
}

Image DrawPage(const Slots& slots, const std::vector<Sprite>& sprites, int gutter) {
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

nlohmann::ordered_json Describe(const Sprite& sprite, size_t page, const stbrp_rect& slot, int gutter) {
    nlohmann::ordered_json description{
        {"id", sprite.id},
        {"page", page},
        {"rect", {slot.x + gutter, slot.y + gutter, sprite.image.width(), sprite.image.height()}},
        {"size", sprite.size},
        {"pivot", sprite.pivot},
        {"border", sprite.border}};
    if (sprite.image.IsOpaque()) description["opaque"] = true;
    if (sprite.soft) description["soft"] = true;
    return description;
}

/// The page, and beside it each rendition at fewer pixels to a design pixel than its sprites have.
nlohmann::ordered_json SavePage(const Image& page, const Path& file, double scale, Paths& files) {
    page.SavePage(files.emplace_back(file));
    nlohmann::ordered_json description{
        {"file", file.filename()}, {"width", page.width()}, {"height", page.height()}, {"scale", scale}};
    for (const double smaller : renditionScales) {
        if (smaller >= scale) continue;
        const int width = std::max(int(std::lround(page.width() * smaller / scale)), 1);
        const int height = std::max(int(std::lround(page.height() * smaller / scale)), 1);
        const Path& rendition =
            files.emplace_back(file.parent_path() / fmt::format("{}@{}.page", file.stem().string(), smaller));
        page.Shrunk(width, height).SavePage(rendition);
        description["renditions"].push_back(
            {{"file", rendition.filename()},
             {"width", width},
             {"height", height},
             {"scale", scale * std::min(double(width) / page.width(), double(height) / page.height())}});
    }
    return description;
}

}  // namespace

void Atlas::Add(Sprite sprite) {
    CheckName(sprite.id);
    if (std::ranges::count(sprites_, sprite.id, &Sprite::id) > 0) Fail("'{}' is defined twice", sprite.id);
    if (std::max(sprite.image.width(), sprite.image.height()) > pageSide - 2 * GutterAt(sprite.scale)) {
        Fail("'{}' bakes to {}x{} pixels, more than a page holds: lower its data-scale", sprite.id,
             sprite.image.width(), sprite.image.height());
    }
    sprite.image.Bleed();
    sprites_.push_back(std::move(sprite));
}

Paths Atlas::Save(const Path& stem) const {
    if (sprites_.empty()) Fail("the sheet has no sprites");
    // The sprites that share pages, by the name of those pages, in the order of the sheet. Sprites that have too few
    // pixels to be shrunk keep to pages of their own, so that they hold no others at their density.
    struct Group {
        std::string pages;
        bool shrinks = true;
        std::vector<int> ids;
        double scale = INFINITY;  // the least of its sprites'
    };
    std::vector<Group> groups;
    for (int id = 0; id < int(sprites_.size()); ++id) {
        const Sprite& sprite = sprites_[id];
        const bool shrinks = sprite.scale > renditionScales.front();
        auto group = std::ranges::find_if(
            groups, [&](const Group& group) { return group.pages == sprite.pages && group.shrinks == shrinks; });
        if (group == groups.end()) group = groups.insert(groups.end(), {sprite.pages, shrinks});
        group->ids.push_back(id);
        group->scale = std::min(group->scale, sprite.scale);
    }

    Paths files;
    nlohmann::ordered_json index;
    size_t number = 0;
    for (const Group& group : groups) {
        const int gutter = GutterAt(group.scale);
        Slots waiting;
        for (const int id : group.ids) {
            const Image& image = sprites_[id].image;
            waiting.push_back({id, image.width() + 2 * gutter, image.height() + 2 * gutter, 0, 0, 0});
        }
        for (; !waiting.empty(); ++number) {
            const Slots slots = FillPage(waiting);
            const Path file = fmt::format("{}.{}.page", stem.string(), number);
            index["pages"].push_back(SavePage(DrawPage(slots, sprites_, gutter), file, group.scale, files));
            for (const stbrp_rect& slot : slots) {
                index["sprites"][slot.id] = Describe(sprites_[slot.id], number, slot, gutter);
            }
        }
    }
    WriteFile(files.emplace_back(stem.string() + ".json"), index.dump());
    return files;
}

}  // namespace bake
