// Objects: the named, posed nodes of the scene tree, which carry components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"

namespace engine {

/// A function that fills in a fresh object: its components, its children and their wiring.
using Template = std::function<void(Object&)>;

class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    Layer layer() const { return layer_; }
    void SetLayer(Layer layer);

    // Components.

    /// Its hooks begin when the scene or template that is being built is whole; outside one, before the next tick.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, or an empty Ref.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest T at or above this object.
    template <class T>
    Ref<T> GetAbove() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetAbove<T>();
    }

    /// Every T at or below this object, active or not, in tree order. T may be an interface.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> all;
        Visit([&all](Object& object) {
            for (const auto& component : object.components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
            return true;
        });
        return all;
    }

    /// The first T at or below this object, active or not.
    template <class T>
    Ref<T> GetBelow() {
        const std::vector<T*> all = GetAllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component& component(int index) const { return *components_[index]; }

    // The tree. A scene is an object too: the root of its tree.

    Object& AddChild(std::string childName, Vec2 localPosition = {});
    /// A child that `build` fills in. Its hooks run before this returns, unless a larger build is under way.
    Object& AddChild(std::string childName, const Template& build, Vec2 localPosition = {});

    Ref<Object> parent() const { return parent_; }
    /// Makes this the last child of `parent`, keeping its world pose.
    void SetParent(Object& parent);
    /// Makes this the last of its siblings, which on a canvas is the topmost.
    void MoveToFront();
    /// Takes the object out of its scene, to live until the run ends.
    void Persist();

    int childCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    /// The children as they are now, safe to go through while the tree changes.
    std::vector<Object*> Children() const;
    /// The descendant at "Child/Grandchild", active or not; "" is this object.
    Ref<Object> Find(std::string_view path);
    /// The names from the top of its scene down to this object, joined by "/".
    std::string Path() const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const Object& other) const { return this == &other || (parent_ && parent_->IsWithin(other)); }

    /// Calls `visit` for this object and then, if it returns true, for the children in the same way.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        if (!visit(*this)) return;
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
    }

    // Life.

    /// Switched on, and so is everything above it.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    void SetActive(bool active);

    /// At the end of this frame, or of the one in which `afterSeconds` of game time have passed.
    void Destroy(float afterSeconds = 0);
    void DestroyNow();
    /// Empties it, at the end of this frame or at once.
    void DestroyChildren();
    void DestroyChildrenNow();
    /// Its destruction has begun. Seen from a hook: `parent()->dying()` tells that it is not going alone.
    bool dying() const { return dying_; }

    // The pose within the parent. A setter that takes a Vec2 keeps the depth.

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position, localPosition_.z}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }

    // The pose in the world.

    Vec3 position() const { return {Pose().toWorld.origin, Pose().depth}; }
    float rotation() const { return Pose().rotation; }
    Vec2 scale() const { return Pose().scale; }
    const Affine& toWorld() const { return Pose().toWorld; }
    Vec2 Right() const { return UnitVector(rotation()); }
    Vec2 Up() const { return Perpendicular(Right()); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    void SetDepth(float depth);
    void SetRotation(float degrees);
    void Translate(Vec2 offset);
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    /// The local pose as it is drawn: what the last physics step moved is `stepProgress` of the way there.
    Affine DrawnPose(float stepProgress) const;

    /// From now on its components get OnMoved.
    void ReportMoves() { reportsMoves_ = true; }

private:
    friend class World;

    struct WorldPose {
        Affine toWorld;
        float depth = 0;
        float rotation = 0;
        Vec2 scale{1};
    };
    /// How the local pose changed in one physics step.
    struct StepMotion {
        std::int64_t step = -1;
        Vec2 offset{0};
        float turn = 0;
    };

    Object(std::string objectName, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    const WorldPose& Pose() const {
        if (poseStale_) ComputePose();
        return pose_;
    }
    void ComputePose() const;
    void MarkMoved();
    void NoteStepMotion(Vec2 offset, float turn);
    void ForgetStepMotion();

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_;  // rises in building order
    Layer layer_;

    Vec3 localPosition_{0};
    float localRotation_ = 0;
    Vec2 localScale_{1};
    mutable WorldPose pose_;
    mutable bool poseStale_ = true;  // if so, it is stale in every descendant too
    StepMotion stepMotion_;
    std::int64_t placedInStep_ = -1;  // an object that appears during a step has no earlier pose to come from

    bool activeSelf_ = true;
    bool active_;
    bool dying_;
    bool reportsMoves_ = false;
};

/// A new object at that world position, in the current scene or under `parent`. It is called "Object" unless `build`
/// names it. A Vec2 leaves the depth to `build`.
Object& Spawn(const Template& build, Vec3 position, Ref<Object> parent = nullptr);
Object& Spawn(const Template& build, Vec2 position = {}, Ref<Object> parent = nullptr);

}  // namespace engine
