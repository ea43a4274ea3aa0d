/*
 * Place rebuilds a collider's world pieces and bounds from its outline and pose, then brings its
 * entry in the tree into line; Remove takes out that entry alone.
 */
#include "engine/physics/detail/collider_index.h"

#include <utility>

namespace engine {

void ColliderIndex::Place(Collider& collider) {
    const Affine placement = collider.Placement();
    collider.pieces_.clear();
    for (const Convex& local : collider.outline_) {
        const Convex piece = local.Mapped(placement);
        if (!piece.HasExtent()) continue;
        collider.bounds_ = collider.pieces_.empty() ? piece.Bounds() : collider.bounds_.Union(piece.Bounds());
        collider.pieces_.push_back(piece);
    }

    const b2AABB box{ToBox2d(collider.bounds_.min), ToBox2d(collider.bounds_.max)};
    // Without pieces the bounds are left as they were, so the collider must leave the tree; a
    // later Place with a piece enters it anew.
    if (collider.pieces_.empty()) {
        Remove(collider);
    } else if (collider.treeNode_ == b2_nullNode) {
        collider.treeNode_ = tree_.CreateProxy(box, &collider);
    } else {
        tree_.MoveProxy(collider.treeNode_, box, {0, 0});
    }
}

void ColliderIndex::Remove(Collider& collider) {
    if (collider.treeNode_ != b2_nullNode) tree_.DestroyProxy(std::exchange(collider.treeNode_, b2_nullNode));
}

}  // namespace engine
