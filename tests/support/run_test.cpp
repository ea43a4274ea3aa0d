/*
 * Runs the engine through the harness and turns its state into plain values that a test can
 * compare: journal entries into strings, objects into their texts, placed visuals into rectangles
 * and shares. Reading the journal through Take also empties it of what was read, which is how an
 * expected error is kept from failing the fixture's destructor. The waiting helpers mix real time
 * with frames, since downloads need the former and the game the latter. The measures of what is
 * drawn look at the pixels of the sprites' pages, and keep what they read of baked pages for the
 * rest of the process.
 */
#include "tests/support/run_test.h"

#include <fmt/format.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/render/image.h"
#include "engine/render/page_file.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"

using namespace engine;

namespace {

constexpr uid_t nobody = 65534;

}  // namespace

// Only the effective user changes, which lets the destructor return to root. isNobody_ reads
// isRoot_, so the members must stay declared in that order. A process that is not root skips the
// switch.
AsNobody::AsNobody() : isRoot_(geteuid() == 0), isNobody_(isRoot_ && seteuid(nobody) == 0) {}

AsNobody::~AsNobody() {
    if (isNobody_) {
        EXPECT_EQ(seteuid(0), 0);
    }
}

// A root process that could not switch still passes permission checks, so it does not count; an
// ordinary user needs no switch. The read shows that the assets are within reach of the user now
// in effect.
bool AsNobody::Works() const {
    return (!isRoot_ || isNobody_) && ReadFile(AssetPath("settings.json"));
}

RunTest::~RunTest() {
    // Quitting comes before the check, so that an error logged while the run ends counts too.
    Quit();
    EXPECT_THAT(Take("error"), testing::IsEmpty());
}

void RunTest::Launch(Template scene) {
    Launch(std::vector<Scene>{{"Test", std::move(scene)}});
}

// The entries taken leave the journal and the others stay in order, so a second call returns only
// what was logged since. An entry without arguments still yields an element, an empty string.
std::vector<std::string> RunTest::Take(const std::string& kind) {
    std::vector<std::string> taken;
    for (const JournalEntry& entry : journal) {
        if (entry.kind != kind) continue;
        std::vector<std::string> arguments;
        for (const auto& argument : entry.arguments) {
            arguments.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
        }
        taken.push_back(fmt::format("{}", fmt::join(arguments, "|")));
    }
    std::erase_if(journal, [&kind](const JournalEntry& entry) { return entry.kind == kind; });
    return taken;
}

// Taking the error removes it, so the destructor does not fail on it later. Two errors fail here
// even if both contain the text.
void RunTest::ExpectError(const std::string& text) {
    EXPECT_THAT(Take("error"), testing::ElementsAre(testing::HasSubstr(text)));
}

namespace {

void GiveRealTime() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

/// Gives the network real time until it has answered everything asked of it, or for that long at most.
void AwaitTheNetwork(std::chrono::microseconds longest) {
    // A steady clock keeps the limit right if the system's time is changed. With no download
    // underway the loop ends at once and costs no sleep.
    const auto until = std::chrono::steady_clock::now() + longest;
    while (DownloadsUnderway() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
}

}  // namespace

bool RunTest::Eventually(const std::function<bool()>& condition) {
    // The sleep is part of the condition, so that each look at it gives other threads and the
    // server a millisecond of real time.
    const auto slowly = [&condition] {
        GiveRealTime();
        return condition();
    };
    return WaitUntil(slowly, 600);
}

void RunTest::Play(float seconds, std::chrono::microseconds patience) {
    // A part of a frame is played as a whole one: seconds worth 2.5 frames run 3. Each frame has
    // the full patience anew, so a stalled host can cost patience times the number of frames.
    for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
        AwaitTheNetwork(patience);
        Frames(1);
    }
}

bool RunTest::Shows(const std::string& name) {
    return static_cast<bool>(FindNamed(name));
}

bool RunTest::Sees(const std::string& name) {
    const Ref<Object> object = FindNamed(name);
    if (!object) return false;
    return std::ranges::any_of(PlaceVisuals(), [&object](const Placement& placed) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.visual);
        // The two alphas multiply, so either of them at 0 hides the graphic.
        return graphic && graphic->object().IsWithin(*object) && graphic->color.a * placed.tint.a > 0;
    });
}

std::string RunTest::TextOf(const std::string& name) {
    const Ref<Object> object = FindNamed(name);
    const Ref<Text> text = object ? object->GetBelow<Text>() : nullptr;
    // A missing text yields a message with the name, so that a failed comparison tells it from a
    // text that is empty.
    return text ? text->text : "(no text \"" + name + "\" is showing)";
}

std::vector<std::string> RunTest::Texts() {
    std::vector<std::string> texts;
    for (const Object* object : harness::ActiveObjects()) {
        // Alpha plays no part here: unlike with Sees, a text that has faded out is still listed.
        if (const Ref<Text> text = object->Get<Text>(); text && text->enabled()) texts.push_back(text->text);
    }
    return texts;
}

Rect RunTest::ScreenArea(const Object& object) {
    for (const Placement& placed : PlaceVisuals()) {
        // Compares addresses, so visuals of objects below this one do not count. The first visual
        // that has an extent decides.
        if (&placed.visual->object() != &object) continue;
        if (const std::optional<Rect> extent = placed.visual->Extent(placed)) return *extent;
    }
    return {};
}

namespace {

/// The pixels of a page that was baked.
const Picture& BakedPixels(const std::filesystem::path& file) {
    // A map's elements stay in place as others are added, so the references handed out remain
    // valid.
    static std::map<std::filesystem::path, Picture> read;  // baked pages do not change
    const auto [entry, isNew] = read.try_emplace(file);
    if (isNew) {
        const MappedFile mapped(file);
        page_file::Reader reader(mapped.bytes());
        entry->second = Picture({reader.width, reader.height});
        if (!reader.Unpack<Pixel>(entry->second.pixels)) throw std::runtime_error("cannot read " + file.string());
    }
    return entry->second;
}

constexpr std::uint8_t showing = 64;  // the least alpha of a pixel that counts as drawn

/// A region's pixels on its page: `low` is the top left corner, `high` the bottom right one, past the last pixel.
struct RegionPixels {
    // Refers to the page without owning it, so this must not outlive the page.
    const Picture& page;
    Int2 low, high;
};

RegionPixels PixelsOf(const Image::Region& region) {
    const Picture& page = region.page->file.empty() ? region.page->picture : BakedPixels(region.page->file);
    const Vec2 pageSize = page.size;
    // Rows count down from the top, and uv.max.y is the top edge. On a page 100 pixels high, a
    // uv.max.y of 0.2 and a uv.min.y of 0.5 give rows 20 to 49. Rounding keeps a product such as
    // 19.9999 from losing a pixel.
    return {page, Int2(glm::round(Vec2{region.uv.min.x, region.uv.max.y} * pageSize)),
            Int2(glm::round(Vec2{region.uv.max.x, region.uv.min.y} * pageSize))};
}

/// The corners of the ends of each row of the image's pixels that show, as shares of its width and height from the
/// bottom left. Whatever it is turned to, they reach as far as the pixels do.
std::vector<Vec2> FindShowingEnds(const Image::Region& region) {
    const auto [page, low, high] = PixelsOf(region);
    const Vec2 size(high - low);
    std::vector<Vec2> ends;
    for (int y = low.y; y < high.y; ++y) {
        // Both start past the opposite end, so that a row where nothing shows keeps first above
        // last and is skipped.
        int first = high.x, last = low.x - 1;
        for (int x = low.x; x < high.x; ++x) {
            if (page.At(x, y).a < showing) continue;
            first = std::min(first, x);
            last = x;
        }
        if (first > last) continue;
        for (const int x : {first, last + 1}) {
            // In a 10 by 10 image at the page's corner, pixels 2 to 4 of row 3 give x shares 0.2
            // and 0.5, and y shares 0.7 and 0.6.
            for (const int row : {y, y + 1}) ends.push_back(Vec2(Int2{x - low.x, high.y - row}) / size);
        }
    }
    return ends;
}

std::vector<Vec2> ShowingEnds(const Image::Region& region) {
    // A page without a file is scanned at each call, as a stored result would go stale if its
    // pixels changed.
    if (region.page->file.empty()) return FindShowingEnds(region);
    static std::map<const Image::Region*, std::vector<Vec2>> found;  // baked regions last as long as their pages
    const auto [entry, isNew] = found.try_emplace(&region);
    if (isNew) entry->second = FindShowingEnds(region);
    return entry->second;
}

/// Whether the sprite draws a pixel that shows at that point of its drawn area, given as shares from the bottom left.
bool ShowsAt(const Sprite& sprite, Vec2 share) {
    const Image::Region& region = sprite.image.region();
    // A sprite with a border is not looked up by pixel: it counts as showing all over, just as
    // ShowingArea takes its whole extent.
    if (region.borderLow != Vec2{0} || region.borderHigh != Vec2{0}) return true;
    const auto [page, low, high] = PixelsOf(region);
    const Vec2 size(high - low);
    const int x = std::clamp(low.x + static_cast<int>(share.x * size.x), low.x, high.x - 1);
    // Shares go up while rows go down: with rows 10 to 29, a share of 0.25 gives 30 - 5 = row 25.
    // A share of 0 would give row 30, past the last, hence the clamp.
    const int y = std::clamp(static_cast<int>(static_cast<float>(high.y) - share.y * size.y), low.y, high.y - 1);
    return page.At(x, y).a >= showing;
}

std::optional<Rect> ShowingArea(const Sprite& sprite, const Placement& placed) {
    const Image::Region& region = sprite.image.region();
    if (region.borderLow != Vec2{0} || region.borderHigh != Vec2{0}) return sprite.Extent(placed);
    const Rect drawn = sprite.DrawnArea(placed.pixel);
    const float fill = std::min(sprite.fill, 1.0f);
    // Stays unset until a point is found, since a union that began with an empty rectangle would
    // take in the origin.
    std::optional<Rect> area;
    for (const Vec2 end : ShowingEnds(region)) {
        if (end.x > fill) continue;
        // The drawn area spans only the filled part, so x shares of the whole image are divided by
        // the fill: at a fill of 0.5 and a drawn width of 100, an end at 0.25 lies 50 from the
        // left.
        const Vec2 point = placed.toScreen.Point(drawn.min + end * drawn.size() / Vec2{fill, 1});
        area = area ? area->Union({point, point}) : Rect{point, point};
    }
    return area;
}

}  // namespace

Rect RunTest::DrawnArea(const Object& object) {
    std::optional<Rect> drawn;
    for (const Placement& placed : PlaceVisuals()) {
        const auto* graphic = dynamic_cast<const Graphic*>(placed.visual);
        if (!graphic || !graphic->object().IsWithin(object) || graphic->color.a * placed.tint.a <= 0) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(graphic);
        const std::optional<Rect> area =
            sprite && sprite->image ? ShowingArea(*sprite, placed) : graphic->Extent(placed);
        if (area) drawn = drawn ? drawn->Union(*area) : *area;
    }
    return drawn.value_or(Rect{});
}

// Paints the sprites into a grid of design pixels in the order of PlaceVisuals, later ones over
// earlier ones. If A draws 100 cells and B then covers 30 of them, A's share is 0.7. Visuals that
// are not sprites, and sprites outside the listed objects, cover nothing.
std::vector<float> RunTest::ShowingShares(const std::vector<const Object*>& objects) {
    const Rect view = Screen::Bounds();
    const Int2 cells(glm::ceil(view.size()));
    std::vector<int> foremost(static_cast<std::size_t>(cells.x) * cells.y, -1);  // whose pixel shows there
    std::vector<int> lastDrawn = foremost;  // so that a pixel that one draws twice counts once
    std::vector<int> drawn(objects.size());
    for (const Placement& placed : PlaceVisuals()) {
        const auto* sprite = dynamic_cast<const Sprite*>(placed.visual);
        // An empty fill has to be skipped here, because the full width is found by dividing by it.
        if (!sprite || !sprite->image || sprite->fill <= 0 || sprite->color.a * placed.tint.a <= 0) continue;
        // Where one listed object is within another, the sprite goes to whichever comes first in
        // the list.
        const auto owner =
            std::ranges::find_if(objects, [sprite](const Object* o) { return sprite->object().IsWithin(*o); });
        if (owner == objects.end()) continue;
        const int id = static_cast<int>(owner - objects.begin());
        const Rect local = sprite->DrawnArea(placed.pixel);
        const Vec2 whole = local.size() / Vec2{std::min(sprite->fill, 1.0f), 1};
        const Rect area = placed.toScreen.Bounds(local).Intersection(view);
        const Affine back = placed.toScreen.Inverse();
        const Int2 low(glm::floor(area.min - view.min)), high(glm::ceil(area.max - view.min));
        for (int y = std::max(low.y, 0); y < std::min(high.y, cells.y); ++y) {
            for (int x = std::max(low.x, 0); x < std::min(high.x, cells.x); ++x) {
                // Takes the cell's centre back into the sprite's own space. The bounds of a turned
                // sprite hold cells that it does not touch, and the next line drops these along
                // with the unfilled part.
                const Vec2 share = (back.Point(view.min + Vec2(Int2{x, y}) + 0.5f) - local.min) / whole;
                if (share.x < 0 || share.y < 0 || share.x * whole.x > local.size().x || share.y >= 1) continue;
                if (!ShowsAt(*sprite, share)) continue;
                const std::size_t cell = static_cast<std::size_t>(y) * cells.x + x;
                foremost[cell] = id;
                if (std::exchange(lastDrawn[cell], id) != id) ++drawn[id];
            }
        }
    }
    std::vector<int> shown(objects.size());
    for (const int id : foremost) {
        if (id >= 0) ++shown[id];
    }
    // Starting from 1 gives objects that drew nothing their share and avoids a division by zero.
    std::vector<float> shares(objects.size(), 1);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (drawn[i] > 0) shares[i] = static_cast<float>(shown[i]) / static_cast<float>(drawn[i]);
    }
    return shares;
}
