/*
 * Reads baked sprite sheets into regions of shared pages, and wraps pictures made while running in
 * the same form. LoadSheet parses a sheet's JSON on the first request and keeps the result, so
 * images made from it later are handles to the same regions. No baked pixels are read here: a page
 * just names its files. InLook adds recoloured pages to a region as they are asked for.
 */
#include "engine/render/image.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;
using Sheet = std::vector<std::shared_ptr<const Image::Region>>;

constexpr Rect wholePage{{0, 1}, {1, 0}};  // textures count their rows from the top

Vec2 Pair(const json& numbers, int first = 0, int second = 1) {
    return {numbers.at(first).get<float>(), numbers.at(second).get<float>()};
}

Sheet ParseSheet(const std::string& name, const std::filesystem::path& folder, const json& index) {
    std::vector<std::shared_ptr<const Page>> pages;
    const auto rendition = [&folder](const json& page) {
        return Rendition{folder / page.at("file").get<std::string>(),
                         {page.at("width"), page.at("height")},
                         page.value("scale", 1.0f)};
    };
    for (const json& page : index.at("pages")) {
        const Rendition own = rendition(page);
        std::vector<Rendition> smaller;
        // The file's order becomes the rendition numbers, so it has to run from the fewest pixels
        // up.
        for (const json& other : page.value("renditions", json::array())) smaller.push_back(rendition(other));
        pages.push_back(std::make_shared<Page>(
            Page{.file = own.file, .size = own.size, .scale = own.scale, .smaller = std::move(smaller)}));
    }

    Sheet sheet;
    for (const json& sprite : index.at("sprites")) {
        const std::size_t pageNumber = sprite.at("page");
        // A page number out of range throws here, and LoadSheet catches it, so the unchecked
        // pages[pageNumber] below gets a valid one.
        const json& page = index.at("pages").at(pageNumber);
        const Vec2 pageSize{page.at("width").get<float>(), page.at("height").get<float>()};
        // The rect is left, top, width and height in pixels, y down. On a page of 100 x 200, 10,
        // 20, 30, 40 gives the corners (0.1, 0.1) and (0.4, 0.3); uv then swaps the y's, so its
        // min is (0.1, 0.3), the bottom left.
        const Vec2 topLeft = Pair(sprite.at("rect")) / pageSize;
        const Vec2 bottomRight = topLeft + Pair(sprite.at("rect"), 2, 3) / pageSize;
        sheet.push_back(std::make_shared<Image::Region>(Image::Region{
            .name = name + "/" + sprite.at("id").get<std::string>(),
            .page = pages[pageNumber],
            .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            .size = Pair(sprite.at("size")),
            .pivot = Pair(sprite.at("pivot")),
            .borderLow = Pair(sprite.at("border"), 0, 3),
            .borderHigh = Pair(sprite.at("border"), 2, 1),
            .opaque = sprite.value("opaque", false),
            .soft = sprite.value("soft", false),
        }));
    }
    return sheet;
}

/// Empty if there is no such sheet. The baked files do not change, so all runs share what has been read.
const Sheet& LoadSheet(const std::string& name) {
    static std::unordered_map<std::string, Sheet> sheets;
    // The empty entry goes in before the file is read, so a missing or damaged sheet is remembered
    // as empty and not tried again.
    const auto [entry, isNew] = sheets.try_emplace(name);
    if (!isNew) return entry->second;

    const std::filesystem::path file = AssetPath("sprites/" + name + ".json");
    try {
        if (const auto text = ReadFile(file)) entry->second = ParseSheet(name, file.parent_path(), json::parse(*text));
    } catch (const json::exception& failure) {
        LogError("{} is damaged: {}", file.string(), failure.what());
    }
    return entry->second;
}

}  // namespace

Image::Image(const std::string& name) {
    // What comes before the last slash names the sheet: "a/b/c" is looked for in "a/b". Without a
    // slash the whole name is taken for the sheet, and no sprite matches, as region names contain
    // one.
    const Sheet& sheet = LoadSheet(name.substr(0, name.rfind('/')));
    const auto found = std::ranges::find(sheet, name, &Region::name);
    if (found == sheet.end()) {
        LogError("there is no sprite \"{}\"", name);
    } else {
        region_ = *found;
    }
}

Image::Image(Picture picture, std::string name) {
    const Vec2 size = picture.size;
    // Asked before the picture is moved into the page below.
    const bool isOpaque = picture.IsOpaque();
    region_ = std::make_shared<Region>(Region{.name = std::move(name),
                                              .page = std::make_shared<Page>(Page{.picture = std::move(picture)}),
                                              .uv = wholePage,
                                              .size = size,
                                              .opaque = isOpaque});
}

Image Image::White() {
    static const Image white(Picture({1, 1}, Pixel::Of({})), "white");
    return white;
}

std::vector<Image> Image::AllOf(const std::string& sheet) {
    std::vector<Image> images;
    for (const auto& region : LoadSheet(sheet)) images.emplace_back().region_ = region;
    if (images.empty()) LogError("there is no sprite sheet \"{}\"", sheet);
    return images;
}

const std::shared_ptr<const Page>& InLook(const Image::Region& region, Look look) {
    if (look == region.page->look) return region.page;
    // This refers to the map's own slot, which later insertions leave in place, so it can be
    // returned. Being a separate page, the copy gets its own entry in the texture cache.
    std::shared_ptr<const Page>& copy = region.looks[look];
    if (!copy) {
        Page part = *region.page;
        part.look = look;
        part.part = Rect::Between(region.uv.min, region.uv.max);
        copy = std::make_shared<Page>(std::move(part));
    }
    return copy;
}

}  // namespace engine
