// How the app's reminder notifications look.
#pragma once

#include <limits>
#include <string>

#include "engine/core/random.h"
#include "engine/platform/reminders.h"

namespace services {

// Only the delay and the message vary between reminders. Each call draws a new random id, so two
// reminders are unlikely to share one; a caller that needs the id can read it from the result.
inline engine::Reminder AppReminder(int delaySeconds, std::string message) {
    return {.id = engine::DecorRandom().Int(0, std::numeric_limits<int>::max()),
            .delay = delaySeconds,
            .title = "Castorwynde",
            .message = std::move(message),
            .ticker = "Ticker",
            .sound = true,
            .vibrate = true,
            .light = true,
            .smallIcon = "message",
            .smallIconColor = {0, 0.5f, 0, 1},
            .largeIcon = "app_icon"};
}

}  // namespace services
