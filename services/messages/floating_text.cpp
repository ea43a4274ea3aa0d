/*
 * Fills in a floating text, then moves, blinks and hides it. SetUp stores the motion and duration
 * while the object is inactive. Activation runs OnEnable, which reads those stored values to
 * schedule the rise and the hiding, so SetUp must come first. OnFrame then acts on the state these
 * two left.
 */
#include "services/messages/floating_text.h"

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/text.h"
#include "engine/ui/palette.h"

namespace services {

using engine::Color;
using engine::Rgb;
using engine::Text;
using engine::Time;
using engine::Vec3;
namespace palette = engine::palette;

namespace {

constexpr std::pair<Color, Color> gradients[] = {
    {palette::coral.mid, palette::sun.light},   {palette::leaf.mid, palette::sun.light},
    {palette::slate.light, palette::sun.light}, {palette::sky.mid, Rgb(0x8ff8ff)},
    {palette::white, palette::slate.mid},       {palette::coral.mid, palette::coral.mid},
};

constexpr float blinkOn = 1;  // seconds
constexpr float blinkPeriod = 1.3f;

}  // namespace

void FloatingText::SetUp(float x, float y, float z, std::string text, int color, Motion typemove, float time) {
    showing_ = {typemove, time};
    timeblind = 0;
    object().SetPosition(Vec3{x, y, z});
    // A blinking text may have been hidden during its dark part, and would stay invisible when its
    // object is shown again.
    textMesh().SetEnabled(true);
    textMesh().text = std::move(text);
    Paint(textMesh(), color);
}

void FloatingText::Paint(Text& text, int color) {
    if (color >= 0 && color < std::ssize(gradients)) std::tie(text.style.fill, text.style.fillBelow) = gradients[color];
}

void FloatingText::OnEnable() {
    // The object may have been deactivated in mid-rise; without this it would climb again at once.
    ActiveMove = false;
    Delay("SetActiveMove", riseStart, [this] { ActiveMove = showing_.Typemove == MOVE_UP; });
    Delay("SetDisActiveMove", riseEnd, [this] { ActiveMove = false; });
    if (showing_.Time >= 0) Delay("Destroy", showing_.Time, [this] { object().SetActive(false); });
}

void FloatingText::OnFrame() {
    const float delta = Time::Delta();
    if (ActiveMove) {
        object().Translate({0, riseSpeed * delta});
        object().SetDepth(1);
    } else if (showing_.Typemove == MOVE_BLIND) {
        timeblind += delta;
        // A blink is 1 s lit and then 0.3 s dark.
        if (timeblind > blinkPeriod) timeblind = 0;
        textMesh().SetEnabled(timeblind < blinkOn);
    }
}

}  // namespace services
