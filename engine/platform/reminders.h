// Local notifications that call the player back.
#pragma once

#include <string>

#include "engine/core/color.h"

namespace engine {

struct Reminder {
    int id = 0;
    int delay = 0;  // seconds from now
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    std::string smallIcon;
    Color smallIconColor;
    std::string largeIcon;
};

void ScheduleReminder(const Reminder& reminder);

/// Drops all that are pending, those of earlier runs too.
void CancelReminders();

}  // namespace engine
