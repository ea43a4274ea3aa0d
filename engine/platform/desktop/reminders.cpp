/*
 * Writes each reminder as a record in a file of the profile, and cancels them all by deleting that
 * file.
 */
#include "engine/platform/reminders.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/platform/desktop/desktop.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view fileName = "reminders.jsonl";

}  // namespace

void ScheduleReminder(const Reminder& reminder) {
    Record("notify", {reminder.delay, reminder.title, reminder.message});
    // The delay is in seconds: 60 at time 1000 is due at 1060.
    const std::time_t due = std::time(nullptr) + reminder.delay;
    desktop::AppendRecord(
        ProfilePath(fileName),
        {{"id", reminder.id}, {"due", due}, {"title", reminder.title}, {"message", reminder.message}});
}

void CancelReminders() {
    Record("notify", {"cancel"});
    std::error_code error;
    remove(ProfilePath(fileName), error);
    // Removing a file that does not exist is no error, so cancelling with nothing scheduled stays
    // silent.
    if (error) desktop::ReportUnwritableLog(ProfilePath(fileName), error.message());
}

}  // namespace engine
