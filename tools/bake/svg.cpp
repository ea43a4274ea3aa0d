// Bakes SVG: sheets, whose top-level groups are sprites, and whole pictures. Both can use the palette.
#include "tools/bake/svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "tools/bake/atlas.h"
#include "tools/bake/bakers.h"
#include "tools/bake/xml.h"

namespace bake {
namespace {

constexpr double blurReach = 48;  // design pixels that a filter may paint beyond the shapes' own bounds

/// Keeps sprites' ids apart from those of definitions: a sprite "sky" can be filled with the gradient "sky".
const std::string spritePrefix = "sprite.";

using Box = RsvgRectangle;  // design pixels, y down
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

std::string WithoutPrefix(const std::string& id) {
    return id.starts_with(spritePrefix) ? id.substr(spritePrefix.size()) : id;
}

/// A document that shows the `view` of its body.
Document Load(const std::string& body, Box view) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.x, view.y, view.width, view.height, body);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) Fail("{}", error->message);
    return {handle, g_object_unref};
}

Image Render(const std::string& body, Box view, double scale) {
    const Box pixels{0, 0, std::round(view.width * scale), std::round(view.height * scale)};
    return Image::Draw(int(pixels.width), int(pixels.height), [&](cairo_t* context) {
        g_autoptr(GError) error = nullptr;
        if (!rsvg_handle_render_document(Load(body, view).get(), context, &pixels, &error)) Fail("{}", error->message);
    });
}

/// A box that surely holds all the body's ink, with its edges on whole baked pixels.
Box LooseBounds(const std::string& body, double scale) {
    const Box view{0, 0, 100, 100};  // any will do: ink outside the view is measured too
    Box ink{};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(Load(body, view).get(), nullptr, &view, &ink, nullptr, &error)) {
        Fail("{}", error->message);
    }
    const auto snap = [&](double length) { return std::round(length * scale) / scale; };
    return {snap(ink.x - blurReach), snap(ink.y - blurReach), snap(ink.width + 2 * blurReach),
            snap(ink.height + 2 * blurReach)};
}

/// The attribute's numbers: none if it is absent, or else `count` of them, for which a single one may stand.
std::vector<double> Numbers(const Node& node, const std::string& attribute, size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : SplitWords(node.Attribute(attribute))) numbers.push_back(ParseNumber(word));
    if (numbers.size() == 1) numbers.assign(count, double{numbers[0]});
    if (!numbers.empty() && numbers.size() != count) Fail("{} takes {} numbers", attribute, count);
    return numbers;
}

Sprite Framed(const std::string& id, Image image, Box frame) {
    return {
        id, std::move(image), {frame.width, frame.height}, {-frame.x / frame.width, 1 + frame.y / frame.height}, {}};
}

Sprite FramedByInk(const std::string& id, const std::string& body, double scale) {
    const Box loose = LooseBounds(body, scale);
    const Image image = Render(body, loose, scale);
    const PixelRect ink = image.InkBounds();
    if (ink.width == 0) Fail("'{}' draws nothing", id);
    return Framed(id, image.Cut(ink),
                  {loose.x + ink.x / scale, loose.y + ink.y / scale, ink.width / scale, ink.height / scale});
}

Sprite DrawSprite(const Node& group, const std::string& definitions) {
    const std::string id = WithoutPrefix(group.Attribute("id"));
    const std::string body = fmt::format(R"(<defs>{}</defs><use href="#{}{}"/>)", definitions, spritePrefix, id);
    const auto ownScale = Numbers(group, "data-scale", 1);
    const double scale = ownScale.empty() ? standardScale : ownScale[0];
    if (scale <= 0) Fail("data-scale must be above 0");

    const auto box = Numbers(group, "data-box", 4);
    const Box frame = box.empty() ? Box{} : Box{box[0], box[1], box[2], box[3]};
    Sprite sprite = box.empty() ? FramedByInk(id, body, scale) : Framed(id, Render(body, frame, scale), frame);

    std::ranges::copy(Numbers(group, "data-slice", 4), sprite.border.begin());
    if (group.attributes.contains("data-pages")) sprite.pages = group.Attribute("data-pages");
    sprite.scale = scale;
    sprite.soft = group.attributes.contains("data-soft");
    const auto [left, top, right, bottom] = sprite.border;
    if (left + right >= sprite.size[0] || top + bottom >= sprite.size[1]) {
        Fail("the data-slice of '{}' leaves no middle to stretch", id);
    }
    return sprite;
}

bool IsSprite(const Node& topLevel) {
    return topLevel.tag == "g" && topLevel.attributes.contains("id");
}

void PrefixSpriteIds(Node& sheet) {
    std::set<std::string> links;
    for (Node& node : sheet.children) {
        if (!IsSprite(node)) continue;
        links.insert("#" + node.attributes["id"]);
        node.attributes["id"].insert(0, spritePrefix);
    }
    sheet.ForEach([&](Node& node) {
        for (auto& [name, value] : node.attributes) {
            if (node.tag == "use" && name.ends_with("href") && links.contains(value)) value.insert(1, spritePrefix);
        }
    });
}

std::set<std::string> Ids(Node& svg) {
    std::set<std::string> ids;
    svg.ForEach([&](const Node& node) {
        const std::string id = node.Attribute("id");
        if (id.empty() || ids.insert(id).second) return;
        throw LineError(node.line, fmt::format("'{}' is defined twice", WithoutPrefix(id)));
    });
    return ids;
}

/// The id that an attribute links to, as in href="#id" or fill="url(#id)"; empty if it is no link.
std::string LinkTarget(const std::string& name, const std::string& value) {
    const bool isLink = name.ends_with("href") ? value.starts_with('#') : value.starts_with("url(#");
    if (!isLink) return "";
    const size_t start = value.find('#') + 1;
    return value.substr(start, value.find(')') - start);
}

/// The source's markup with the palette's. Fails at a link to nothing, which librsvg would silently leave undrawn.
std::string WithPalette(Node& svg) {
    Node palette = ReadXml(PALETTE);
    std::set<std::string> ids = Ids(svg);
    ids.merge(Ids(palette));
    svg.ForEach([&](const Node& node) {
        for (const auto& [name, value] : node.attributes) {
            const std::string target = LinkTarget(name, value);
            if (target.empty() || ids.contains(target)) continue;
            throw LineError(node.line, fmt::format("nothing has the id '{}'", target));
        }
    });
    return svg.InnerXml() + palette.InnerXml();  // of two equal ids the first counts, so the source's own wins
}

}  // namespace

Paths BakeSvgSheet(const Path& source, const Path& stem) {
    Node sheet = ReadXml(source);
    PrefixSpriteIds(sheet);
    const std::string definitions = WithPalette(sheet);
    Atlas atlas;
    for (const Node& node : sheet.children) {
        if (IsSprite(node)) AtLine(node.line, [&] { atlas.Add(DrawSprite(node, definitions)); });
    }
    return atlas.Save(stem);
}

Image DrawStamps(const Path& sheet, const std::vector<Stamp>& stamps, double side, double scale) {
    Node sprites = ReadXml(sheet);
    PrefixSpriteIds(sprites);
    std::string body = fmt::format("<defs>{}</defs>", WithPalette(sprites));
    for (const Stamp& stamp : stamps) {
        body += fmt::format(R"(<use href="#{}{}" x="{}" y="{}"/>)", spritePrefix, stamp.sprite, stamp.x, stamp.y);
    }
    return Render(body, {-side / 2, -side / 2, side, side}, scale);
}

Paths BakePicture(const Path& source, const Path& stem) {
    Node picture = ReadXml(source);
    const auto width = Numbers(picture, "width", 1), height = Numbers(picture, "height", 1);
    if (width.empty() || height.empty()) throw LineError(picture.line, "a picture needs a width and a height");
    const auto box = Numbers(picture, "viewBox", 4);
    const Box view = box.empty() ? Box{0, 0, width[0], height[0]} : Box{box[0], box[1], box[2], box[3]};

    Image image = Render(WithPalette(picture), view, width[0] / view.width);
    image.Bleed();
    const Path file = stem.string() + ".png";
    image.SavePng(file);
    return {file};
}

}  // namespace bake
