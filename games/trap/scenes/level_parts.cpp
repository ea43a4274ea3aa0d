// The hazards, props and clips that levels share.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "games/trap/scenes/level.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"

namespace trap {

using engine::AddSprite;
using engine::Animator;
using engine::BoxCollider;
using engine::CircleCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Layer;
using engine::Object;
using engine::PolygonCollider;
using engine::ScaleTo;
using engine::Spin;
using engine::Sprite;
using engine::Vec2;
namespace ease = engine::ease;

// The one name serves as the object's name and as the image's file name. Clips find their parts by
// it, as "button-cap" in DressButton.
Sprite& AddPicture(Object& parent, const std::string& thing, Vec2 position, int drawOrder, Vec2 size) {
    Sprite& sprite = AddSprite(parent, thing, "trap/things/" + thing, position, size);
    sprite.order = drawOrder;
    return sprite;
}

Object& AddArea(Object& parent, std::string name, std::string tag, Vec2 centre, Vec2 size) {
    Object& area = parent.AddChild(std::move(name), centre);
    area.tag = std::move(tag);
    area.SetLayer(Layer(layers::zones));
    area.Add<BoxCollider>(size).trigger = true;
    return area;
}

Object& AddSpikes(Object& parent, Vec2 foot, int count, Facing facing) {
    constexpr float height = 0.21f;  // a little less than is drawn, to be fair
    Object& row = parent.AddChild("Spikes", foot);
    row.tag = tags::obstacle;
    row.SetLayer(Layer(layers::zones));
    row.SetLocalRotation(static_cast<float>(facing));
    // Half the distance between the first and the last spike: 0 for one, 0.3 for three.
    const float last = static_cast<float>(count - 1) * tile / 2;
    // One spike gives a triangle. Three give a shape with a foot from -0.4 to 0.4 and a top from
    // -0.3 to 0.3.
    std::vector<Vec2> outline{{-last - 0.1f, 0}, {last + 0.1f, 0}, {last, height}};
    // For a single spike this point would fall on the one before it.
    if (count > 1) outline.emplace_back(-last, height);
    row.Add<PolygonCollider>(outline).trigger = true;

    Mosaic& look = row.Add<Mosaic>();
    look.order = order::hazard;
    for (int i = 0; i < count; ++i) look.Put("trap/things/spike", {static_cast<float>(i) * tile - last, 0});
    return row;
}

Object& AddBall(Object& parent, const std::string& thing, Vec2 centre, float radius, std::string tag) {
    Object& ball = AddPicture(parent, thing, centre, order::hazard).object();
    ball.tag = std::move(tag);
    ball.SetLayer(Layer(layers::zones));
    ball.Add<CircleCollider>(radius).trigger = true;
    return ball;
}

Object& AddSaw(Object& parent, Vec2 centre) {
    Object& saw = AddBall(parent, "saw", centre, 0.19f);
    saw.Add<RotateCircularSpike>().clockwise = true;
    return saw;
}

Object& AddFlag(Object& parent, Vec2 foot, std::string tag) {
    Object& pole = AddPicture(parent, "pole", foot, order::decor + 2).object();
    // The cloth and the zone are children of the pole, and so are mirrored with it.
    if (foot.x > 0) pole.SetLocalScale({-1, 1});  // it flies towards the middle of the screen
    Object& cloth = AddPicture(pole, "flag", {0.01f, 0.68f}, order::decor + 1).object();
    ScaleTo(cloth, {0.82f, 1.06f}, 0.5f).Swinging();
    // The zone is what is returned, not the pole, so a caller that wants to move the whole flag
    // needs the zone's parent.
    return AddArea(pole, "Finish", std::move(tag), {0, 0.45f}, {0.4f, 0.9f});
}

void AddHub(Object& hub, float radius) {
    Spin(AddPicture(hub, "hub", {}, order::decor).object(), -8);
    // Slightly wider than the orbit's diameter, as the picture is scaled by its whole size.
    AddPicture(hub, "orbit", {}, order::decor, Vec2{radius * 2.1f});
}

void DressButton(FloorButton& button) {
    constexpr Vec2 up{0, 0}, down{0, -0.07f};
    Object& object = button.object();
    object.SetLayer(Layer(layers::zones));
    AddPicture(object, "button-cap", up, order::hazard);
    AddPicture(object, "button-base");
    // The cap is a small solid box, and the trigger below is wider and higher, so a body standing
    // on the cap or touching its side is already inside the trigger. The button keeps hold of the
    // solid one.
    button.boxCollider2D = object.Add<BoxCollider>(Vec2{0.16f, 0.08f}, Vec2{0, 0.04f});
    object.Add<BoxCollider>(Vec2{0.36f, 0.2f}, Vec2{0, 0.1f}).trigger = true;
    // Both clips name the cap's picture, and each starts where the other ends, so they can follow
    // one another without a jump.
    object.Add<ClipPlayer>(Clip("buttonDownAnim", 0.08f).Position("button-cap", {{0, up}, {0.08f, down}}))
        .Add(Clip("buttonUpAnim", 0.08f).Position("button-cap", {{0, down}, {0.08f, up}}));
}

void AddCues(ClipPlayer& player) {
    ShakeHandler& shaker = player.object().Add<ShakeHandler>();
    for (const std::string cue : {"spike", "whoosh", "crack", "press", "thud"}) {
        // The cue is copied, as the loop's string is gone by the time the event comes. The sound
        // manager is looked up only then, so it need not exist while the level is being built.
        player.On(cue, {shaker, [&shaker, cue] {
                            SoundManager::_instance->PlayEffect("trap/" + cue);
                            if (cue == "thud") shaker.Shake2(0.2f);
                        }});
    }
}

ClipPlayer& AddClip(Object& object, Clip clip) {
    ClipPlayer& player = object.Add<ClipPlayer>(std::move(clip));
    AddCues(player);
    return player;
}

Clip Falling(const Object& object, float wait, float toY) {
    constexpr float gravity = 14;
    const Vec2 from = object.localPosition();
    const float end = wait + std::sqrt(2 * (from.y - toY) / gravity);
    return Clip("Fall", end).Position("", {{wait, from}, {end, {from.x, toY}, ease::In}});
}

Animator& AddStates(Object& object, std::string restState) {
    Animator& animator = object.Add<Animator>();
    // A clip of no length and without tracks changes nothing. It has to be the first one added to
    // be the state in which the animator starts.
    animator.Add(Clip(std::move(restState), 0));
    AddCues(animator);
    return animator;
}

}  // namespace trap
