/*
 * Builds a lantern as a cord that sways about its top end, with the glow and the paper hung as
 * children from the cord's lower end so that they swing along.
 */
#include "services/shared/lantern.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/line.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"

namespace services {

using engine::AddSprite;
using engine::Image;
using engine::Line;
using engine::Object;
using engine::Sway;
using engine::Vec2;
namespace palette = engine::palette;

void AddLantern(Object& parent, Vec2 knot, float scale, Image image) {
    constexpr float top = 364;  // just above the screen's top edge
    Object& cord = parent.AddChild("Lantern", {knot.x, top});
    Line& string = cord.Add<Line>();
    // Points are relative to the cord's top, so a knot at 200 gives an end at -164.
    string.points = {{0, 0}, {0, knot.y - top}};
    string.width = 4.5f * scale;
    string.color = palette::ink;
    Sway(cord, 3, 4);

    Object& lantern = cord.AddChild("Body", string.points.back());
    // Scales glow and paper only; the cord's length stays as given, and its width is scaled above.
    lantern.SetLocalScale(scale);
    AddSprite(lantern, "Glow", "ui/glow", {0, -62}, {200, 200}).color = palette::sun.light.WithAlpha(0.6f);
    // Read before the image is moved away in the next statement.
    const Vec2 size = image.size();  // the paper's own, wherever it hangs
    AddSprite(lantern, "Paper", std::move(image), {}, size);
}

}  // namespace services
