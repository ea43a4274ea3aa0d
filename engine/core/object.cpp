/*
 * Keeps the scene tree: who owns whom, what is switched on and where things are. A parent's
 * `children_` owns its children, while `parent_` only points back. Pose setters change local
 * values and mark the subtree stale; a world pose is worked out from the parent's when it is next
 * read. Setters in world space convert through the parent, so they need one. Moves made during a
 * physics step are also noted, for DrawnPose to blend.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// -1 in a mirrored space, where turns go the other way.
float Handedness(Vec2 scale) {
    // Two negative axes make a half turn, not a mirror, so {-1, -1} gives 1.
    return scale.x * scale.y < 0 ? -1 : 1;
}

template <class Position>
Object& SpawnAt(const Template& build, Position position, Ref<Object> parent) {
    Object& holder = parent ? *parent : RunState<World>().scene();
    return holder.AddChild("Object", [&](Object& object) {
        build(object);
        // Comes after the template, so that it wins over a position set there, yet inside the
        // build, so that hooks find the object in place.
        object.SetPosition(position);
    });
}

}  // namespace

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)),
      parent_(parent),
      serial_(RunState<World>().NextSerial()),
      active_(!parent || (parent->active_ && !parent->dying_)),
      dying_(parent && parent->dying_) {
    // Placing a new object is not motion, so moves in the rest of this step are not noted.
    ForgetStepMotion();
}

void Object::SetLayer(Layer layer) {
    layer_ = layer;
    MarkMoved();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    RunState<World>().WakeLater(*component);
    return *components_.emplace_back(std::move(component));
}

// The tree.

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    Object& child = *children_.emplace_back(new Object(std::move(childName), this));
    child.localPosition_ = {localPosition, 0};
    return child;
}

Object& Object::AddChild(std::string childName, const Template& build, Vec2 localPosition) {
    Object& child = AddChild(std::move(childName), localPosition);
    RunState<World>().Build(child, build);
    return child;
}

// Needs a parent. Dropping the result destroys the object, and `parent_` still names the old
// parent, which MoveToFront relies on.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object& parent) {
    if (dying_ || parent.dying_) return;
    // IsWithin also holds for the object itself. A loop would leave the subtree owning itself, cut
    // off from the scene.
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot go below itself");

    // A copy, since `pose_` is overwritten when the pose is next computed.
    const WorldPose before = Pose();
    std::unique_ptr<Object> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;

    const Vec2 parentScale = parent.scale();
    // World scale 2 below a parent of scale 4 becomes local 0.5. If the parent is flat on either
    // axis there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) localScale_ = before.scale / parentScale;
    SetPosition(Vec3{before.toWorld.origin, before.depth});
    SetRotation(before.rotation);
    // The setters above return early when the local values happen to stay the same, but the world
    // pose may have changed even so.
    MarkMoved();
    // The local values jumped because the parent changed, which must not be drawn as movement.
    ForgetStepMotion();
    RefreshActive();
}

void Object::MoveToFront() {
    if (dying_) return;
    std::unique_ptr<Object> self = Detach();
    parent_->children_.push_back(std::move(self));
}

void Object::Persist() {
    Object& persistent = RunState<World>().persistent();
    if (!IsWithin(persistent)) SetParent(persistent);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Ref<Object> Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children_) {
        // For "Arm/Hand" the child gets "Hand"; for "Arm" alone the clamp leaves "", which ends
        // the search there. Of siblings with the same name, only the first is tried.
        if (child->name == first) return child->Find(path.substr(std::min(first.size() + 1, path.size())));
    }
    return nullptr;
}

std::string Object::Path() const {
    // With a root R, a scene S in it and then A and B, the path of B is "A/B": S has just one
    // object above it, so A starts the path.
    const auto isInsideScene = [](const Object* object) {
        return object && object->parent_ && object->parent_->parent_;
    };
    return isInsideScene(parent_) ? parent_->Path() + "/" + name : name;
}

// Life.

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

// All switches are set before any hook runs, so that a hook sees the finished change.
void Object::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // Children depend on this object only through `active_`, so if that stays, nothing below can
    // change.
    if (active == active_) return;
    active_ = active;
    ForgetStepMotion();
    for (const auto& component : components_) {
        // Stopped in this pass, so they are gone before the first hook runs.
        if (!active) {
            component->StopSequences();
            component->CancelDelays();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::Destroy(float afterSeconds) {
    RunState<World>().DestroyAt(*this, Time::Now() + afterSeconds);
}

void Object::DestroyNow() {
    RunState<World>().DestroyNow(*this);
}

void Object::DestroyChildren() {
    for (Object* child : Children()) child->Destroy();
}

void Object::DestroyChildrenNow() {
    for (Object* child : Children()) child->DestroyNow();
}

// The pose.

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    // Needs the old position, so it precedes the assignment. The z part is dropped: depth is not
    // blended.
    NoteStepMotion(position - localPosition_, 0);
    localPosition_ = position;
    MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    // The short way round: from 350 to 10 degrees is a turn of 20, not -340.
    NoteStepMotion({}, std::remainder(degrees - localRotation_, 360.0f));
    localRotation_ = degrees;
    MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetPosition(Vec2{position});
    SetDepth(position.z);
}

void Object::SetPosition(Vec2 position) {
    // A parent with a scale of 0 has no inverse, so every position becomes local {0, 0}.
    SetLocalPosition(parent_->toWorld().Inverse().Point(position));
}

void Object::SetDepth(float depth) {
    SetLocalPosition(Vec3{Vec2{localPosition_}, depth - parent_->Pose().depth});
}

void Object::SetRotation(float degrees) {
    // Undoes ComputePose: for 50 degrees below a mirrored parent at 30, the local turn is -20.
    SetLocalRotation((degrees - parent_->rotation()) * Handedness(parent_->scale()));
}

void Object::Translate(Vec2 offset) {
    SetLocalPosition(Vec2{localPosition_} + parent_->toWorld().Inverse().Vector(offset));
}

void Object::ComputePose() const {
    // Brings the ancestors up to date first, so that a fresh pose does not sit below a stale one.
    const WorldPose above = parent_ ? parent_->Pose() : WorldPose{};
    pose_.toWorld = above.toWorld * Affine::Of(localPosition_, localRotation_, localScale_);
    pose_.depth = above.depth + localPosition_.z;
    pose_.rotation = above.rotation + localRotation_ * Handedness(above.scale);
    pose_.scale = above.scale * localScale_;
    poseStale_ = false;
}

void Object::MarkMoved() {
    // Everything below is stale already. So of several moves with no pose read in between, only
    // the first calls OnMoved.
    if (poseStale_) return;
    // Set before the hooks, so that one which reads the pose gets the new one.
    poseStale_ = true;
    if (reportsMoves_) {
        for (const auto& component : components_) component->OnMoved();
    }
    for (const auto& child : children_) child->MarkMoved();
}

void Object::NoteStepMotion(Vec2 offset, float turn) {
    if (!RunState<World>().stepping) return;
    const std::int64_t step = Time::StepCount();
    if (step == placedInStep_) return;
    // The first move in a new step discards the older step's; later ones in the same step add up.
    if (step != stepMotion_.step) stepMotion_ = {step};
    stepMotion_.offset += offset;
    stepMotion_.turn += turn;
}

void Object::ForgetStepMotion() {
    stepMotion_ = {};
    placedInStep_ = Time::StepCount();
}

Affine Object::DrawnPose(float stepProgress) const {
    // After a move from x = 2 to 6, a progress of 0.25 leaves 0.75 of the offset 4 to go, which
    // draws it at 3. Motion from an earlier step counts as finished.
    const float toGo = stepMotion_.step == Time::StepCount() ? 1 - stepProgress : 0;
    return Affine::Of(Vec2{localPosition_} - stepMotion_.offset * toGo, localRotation_ - stepMotion_.turn * toGo,
                      localScale_);
}

Object& Spawn(const Template& build, Vec3 position, Ref<Object> parent) {
    return SpawnAt(build, position, parent);
}

Object& Spawn(const Template& build, Vec2 position, Ref<Object> parent) {
    return SpawnAt(build, position, parent);
}

}  // namespace engine
