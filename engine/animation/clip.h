// Keyframe clips, written as tables beside the scene that uses them.
//
//     Clip("Hop", 0.4f).Looping()
//         .Position("Body", {{0, {0, 0}}, {0.2f, {0, 0.3f}, ease::Out}, {0.4f, {0, 0}, ease::In}})
//         .Event(0.4f, "Landed");
#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/image.h"

namespace engine {

template <class T>
struct Key {
    float time;  // seconds
    T value;
    Ease ease = ease::Linear;  // of the way here from the key before
};

/// Each track names its target by a path below the playing object; "" is that object itself.
class Clip {
public:
    /// Puts one property of an object into its state at a time.
    using Setter = std::function<void(Object&, float)>;

    struct Track {
        std::string path;
        Setter apply;
        /// Gives a setter that, whatever the time, brings back the state that the property has now.
        std::function<Setter(Object&)> remember;
    };
    struct NamedEvent {
        float time;
        std::string name;
    };

    std::string name;
    float length;  // seconds
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<NamedEvent> events;  // in order of time

    Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

    Clip& Looping();
    Clip& Event(float time, std::string eventName);

    // These blend from key to key. Poses are local.
    Clip& Position(std::string path, std::vector<Key<Vec2>> keys);
    Clip& Rotation(std::string path, std::vector<Key<float>> keys);
    Clip& Scale(std::string path, std::vector<Key<Vec2>> keys);
    Clip& Tint(std::string path, std::vector<Key<Color>> keys);

    // These hold each key until the next.
    Clip& Images(std::string path, std::vector<Key<Image>> keys);
    Clip& Active(std::string path, std::vector<Key<bool>> keys);
    Clip& ColliderOn(std::string path, std::vector<Key<bool>> keys);

    /// The images one after another, spread evenly over the clip.
    Clip& Flipbook(std::string path, const std::vector<Image>& images);

private:
    template <class T, class Get, class Set>
    Clip& AddTrack(std::string path, std::vector<Key<T>> keys, Get get, Set set);
};

}  // namespace engine
