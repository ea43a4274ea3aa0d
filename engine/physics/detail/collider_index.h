// Finds the colliders near a place, through Box2D's bounding-box tree. Private to physics/.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/collider.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

class ColliderIndex {
public:
    /// Works out the collider's pieces in the world, and files it under where they are.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// Calls `visit` for each collider in or close to the area, in no useful order.
    template <class Visit>
    void Near(const Rect& area, Visit visit) const {
        struct Callback {
            const b2DynamicTree& tree;
            Visit& visit;

            bool QueryCallback(int node) {
                visit(*static_cast<Collider*>(tree.GetUserData(node)));
                return true;
            }
        } callback{tree_, visit};
        if (std::isnan(area.min.x + area.min.y)) return;
        tree_.Query(&callback, {ToBox2d(area.min), ToBox2d(area.max)});
    }

private:
    b2DynamicTree tree_;
};

}  // namespace engine
