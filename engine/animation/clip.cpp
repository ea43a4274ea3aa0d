/*
 * Builds clips out of keyframe tables. Each property method passes a getter and a setter to
 * AddTrack, which wraps them in two functions: one puts the keyed value for a time into an object,
 * the other captures the present value so that it can be put back. ClipPlayer uses the first to
 * pose, Animator the second to leave a state.
 */
#include "engine/animation/clip.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Finds the first key later than the time and blends towards it from the key before. With linear
// keys of 0 at 0 s and 0.3 at 0.2 s, the time 0.1 gives 0.15. Times before the first key or after
// the last hold that key's value. As the earlier key is never later than the time, the divisor
// stays above zero even if two keys share a time. Bools and images cannot be blended, so they
// hold.
template <class T>
T ValueAt(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;
    const Key<T>& last = *(next - 1);
    if constexpr (!std::same_as<T, bool> && !std::same_as<T, Image>) {
        if (next != keys.end())
            return Lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
    }
    return last.value;
}

}  // namespace

template <class T, class Get, class Set>
Clip& Clip::AddTrack(std::string path, std::vector<Key<T>> keys, Get get, Set set) {
    // ValueAt reads a key without checking that there is one, so an empty track is stopped here,
    // while the clip is being built.
    if (keys.empty()) throw std::logic_error("a track of the clip \"" + name + "\" has no keys");
    tracks.push_back({
        std::move(path),
        [keys = std::move(keys), set](Object& object, float time) { set(object, ValueAt(keys, time)); },
        [get, set](Object& object) -> Setter {
            // The value is read once, now; the setter ignores its time and writes to whichever
            // object it is given.
            return [value = T(get(object)), set](Object& target, float) { set(target, value); };
        },
    });
    return *this;
}

Clip& Clip::Looping() {
    loops = true;
    return *this;
}

Clip& Clip::Event(float time, std::string eventName) {
    // Keeps the list sorted, with events of equal time in the order they were added. ClipPlayer
    // relies on this, as it stops at the first event that is not yet due.
    events.insert(std::ranges::upper_bound(events, time, {}, &NamedEvent::time), {time, std::move(eventName)});
    return *this;
}

Clip& Clip::Position(std::string path, std::vector<Key<Vec2>> keys) {
    return AddTrack(std::move(path), std::move(keys), std::mem_fn(&Object::localPosition),
                    [](Object& object, Vec2 position) { object.SetLocalPosition(position); });
}

Clip& Clip::Rotation(std::string path, std::vector<Key<float>> keys) {
    return AddTrack(std::move(path), std::move(keys), std::mem_fn(&Object::localRotation),
                    std::mem_fn(&Object::SetLocalRotation));
}

Clip& Clip::Scale(std::string path, std::vector<Key<Vec2>> keys) {
    return AddTrack(std::move(path), std::move(keys), std::mem_fn(&Object::localScale),
                    [](Object& object, Vec2 scale) { object.SetLocalScale(scale); });
}

Clip& Clip::Tint(std::string path, std::vector<Key<Color>> keys) {
    return AddTrack(
        std::move(path), std::move(keys), [](Object& object) { return object.Get<Graphic>()->color; },
        [](Object& object, Color color) { object.Get<Graphic>()->color = color; });
}

Clip& Clip::Images(std::string path, std::vector<Key<Image>> keys) {
    return AddTrack(
        std::move(path), std::move(keys), [](Object& object) { return object.Get<Sprite>()->image; },
        [](Object& object, Image image) { object.Get<Sprite>()->image = std::move(image); });
}

Clip& Clip::Active(std::string path, std::vector<Key<bool>> keys) {
    return AddTrack(std::move(path), std::move(keys), std::mem_fn(&Object::activeSelf),
                    std::mem_fn(&Object::SetActive));
}

Clip& Clip::ColliderOn(std::string path, std::vector<Key<bool>> keys) {
    return AddTrack(
        std::move(path), std::move(keys), [](Object& object) { return object.Get<Collider>()->enabled(); },
        [](Object& object, bool on) { object.Get<Collider>()->SetEnabled(on); });
}

Clip& Clip::Flipbook(std::string path, const std::vector<Image>& images) {
    std::vector<Key<Image>> keys;
    // Four images in a clip of 0.4 s get keys at 0, 0.1, 0.2 and 0.3, so the last one also shows
    // for a full share. An empty list ends in AddTrack's exception.
    const float each = length / static_cast<float>(images.size());
    for (const Image& image : images) keys.push_back({each * static_cast<float>(keys.size()), image});
    return Images(std::move(path), std::move(keys));
}

}  // namespace engine
