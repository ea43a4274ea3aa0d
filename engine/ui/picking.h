// Finding what a touch is on, for games that know their things by a collider and a name.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The object of the nearest collider at that screen point. Nothing is found through a widget: under a panel, a dialog
/// or a button only its own colliders count.
Ref<Object> ObjectAt(Vec2 screenPoint);

/// Gives a widget on a world canvas a collider of its size, so that ObjectAt finds it.
void MakePickable(Widget& widget);

}  // namespace engine
