// What nearly every component and scene needs of the engine. The phone's services are included one by one.
#pragma once

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/platform/analytics.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/ui/kit.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui.h"
