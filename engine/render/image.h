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

/// A baked page's file at some number of pixels to a design pixel.
struct Rendition {
    std::filesystem::path file;
    Int2 size{0};     // in pixels
    float scale = 1;  // baked pixels to a design pixel
};

/// What becomes one texture. A baked page is read only when it is first drawn, in the rendition that the window and the
/// drawing need.
struct Page {
    std::filesystem::path file;
    Int2 size{0};                    // in pixels, of the file's page
    float scale = 1;                 // baked pixels to a design pixel, in the file
    std::vector<Rendition> smaller;  // the same page at fewer pixels, from the fewest
    Picture picture;                 // if there is no file
    Look look = Look::plain;
    Rect part{Vec2{0}, Vec2{1}};  // what of the file or picture the texture holds, as texture coordinates, y down
};

/// A page that the font fills with letters, one at a time as they are first drawn (Painter::Patch). It has a size and
/// no pixels of its own: its texture starts blank.
struct GlyphPage : Page {
    explicit GlyphPage(Int2 pixels) { picture.size = pixels; }
};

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
        bool soft = false;    // has no edge to keep sharp, and may be drawn at any size from the pixels it has
        mutable std::map<Look, std::shared_ptr<const Page>> looks;  // of its own part of the page, made when asked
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

/// The page to draw the region with in that look: its own page, or for another look a page of the region's part alone,
/// recoloured when it is first drawn. Its texture coordinates are the page's.
const std::shared_ptr<const Page>& InLook(const Image::Region& region, Look look);

}  // namespace engine
