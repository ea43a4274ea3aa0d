// Images: what a sprite shows. A cheap handle to part of a baked sheet, or to a picture made while running.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/look.h"
#include "engine/render/picture.h"

namespace engine {

/// What becomes one texture. A baked page is read only when it is first drawn.
struct Page {
    std::filesystem::path file;
    Int2 size{0};     // in pixels, of the file's page
    Picture picture;  // if there is no file
    Look look = Look::plain;
    mutable std::map<Look, std::shared_ptr<const Page>> recolorings;
};

/// The page in that look: a copy, which is made when it is first asked for.
const std::shared_ptr<const Page>& InLook(const std::shared_ptr<const Page>& page, Look look);

class Image {
public:
    struct Region {
        std::string name;
        std::shared_ptr<const Page> page;
        Rect uv;            // `min` goes with the bottom left corner
        Vec2 size;          // design pixels
        Vec2 pivot{0.5f};   // a fraction of the size, from the bottom left
        Vec2 borderLow{0};  // of a nine-slice, in design pixels: left and bottom
        Vec2 borderHigh{0};
        bool opaque = false;  // nothing behind it shows through
    };

    Image() = default;
    /// The baked sprite "sheet/id". A missing one is a logged error, and gives an empty image.
    Image(const std::string& name);
    Image(const char* name) : Image(std::string(name)) {}
    explicit Image(Picture picture, std::string name = "");

    /// Plain white, to be stretched and tinted.
    static Image White();
    /// All the sprites of a sheet, in the order of its source.
    static std::vector<Image> AllOf(const std::string& sheet);

    explicit operator bool() const { return region_ != nullptr; }
    /// Only for an image that is not empty.
    const Region& region() const { return *region_; }
    std::string name() const { return region_ ? region_->name : ""; }
    /// In design pixels.
    Vec2 size() const { return region_ ? region_->size : Vec2{0}; }

    bool operator==(const Image&) const = default;

private:
    std::shared_ptr<const Region> region_;
};

}  // namespace engine
