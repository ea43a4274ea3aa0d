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

/// A file of the profile could not be written. Only the run's first such failure is told.
void ReportUnsaved(const std::filesystem::path& file, std::string_view reason);

/// Adds the record to a file of the profile, as one line.
void AppendRecord(const std::filesystem::path& file, const nlohmann::ordered_json& record);

// For StartPlatform, UpdatePlatform and StopPlatform.
void LoadSettings();
void LoadPrefs();
void PollDownloads();
void SavePrefsBeforeExit();

}  // namespace engine::desktop
