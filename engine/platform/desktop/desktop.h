// What the desktop's services share among themselves.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/app.h"

namespace engine::desktop {

const RunOptions& Options();

/// Calls `answer` at the start of a later frame, once that much real time has passed.
void AnswerLater(std::function<void()> answer, float seconds = 0);

/// Saved state could not be written: tells the player that progress is being lost. Its owner tells each loss once.
void ReportUnsaved(const std::filesystem::path& file, std::string_view reason);

/// Saved state could not be read: tells the player that this run starts afresh, and leaves the file as it is.
void ReportUnread(const std::filesystem::path& file, std::string_view reason);

/// A log of the profile could not be written, which costs the player nothing: the log alone is told.
void ReportUnwritableLog(const std::filesystem::path& file, std::string_view reason);

/// Adds the record to a log of the profile, as one line.
void AppendRecord(const std::filesystem::path& file, const nlohmann::ordered_json& record);

/// Before the GL driver is loaded: keeps the heap as that driver needs it (heap.cpp).
void PrepareHeapForGlDriver();

// For StartPlatform, UpdatePlatform and StopPlatform.
void LoadSettings();
void LoadPrefs();
void PollDownloads();
void SavePrefsBeforeExit();

}  // namespace engine::desktop
