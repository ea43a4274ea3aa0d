#include "engine/platform/prefs.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/desktop/prefs_file.h"
#include "engine/platform/files.h"
#include "engine/platform/notice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using desktop::PrefsFile;

/// Gives a database and its log a name that no earlier one has. Returns it, or nothing if the folder forbids it.
std::optional<std::string> MoveAside(const std::string& path) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (fs::exists(aside, error));

    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, error);
    return aside;
}

class Store {
public:
    void Load() {
        std::error_code ignored;  // opening the file will tell
        fs::create_directories(path_.parent_path(), ignored);

        std::optional<PrefsFile::Failure> failure = Open();
        if (failure && failure->damaged) {
            if (const auto aside = MoveAside(path_)) {
                LogError("{} is damaged ({}); moved it to {} and started afresh", path_.string(), failure->what(),
                         *aside);
                ShowNotice("Dữ liệu đã lưu bị hỏng. Trò chơi sẽ bắt đầu lại từ đầu.");
                failure = Open();
            }
        }
        if (failure && failure->unreadable) return desktop::ReportUnread(path_, failure->what());
        if (failure) {
            TellLoss(failure->what());
            if (values_.empty()) ReadSnapshot();
            return;
        }

        try {
            Write();
        } catch (const PrefsFile::Failure& lock) {
            // Most often another copy of the app, busy saving: the file is made ready on a later try, as a write is.
            Log("{} is not ready for writing yet: {}", path_.string(), lock.what());
            RetrySoon();
        }
        SetPatience(PrefsFile::Patience::inPlay);
    }

    std::optional<Prefs::Value> Find(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }

    void Set(const std::string& key, Prefs::Value value) {
        if (Find(key) == value) return;
        values_[key] = std::move(value);
        unsaved_.insert(key);
        Save();
    }

    void DeleteAll() {
        for (const auto& [key, value] : std::exchange(values_, {})) unsaved_.insert(key);
        Save();
    }

    enum class Attempt { first, retry };
    /// A lock that is let go within a retry costs nothing, so only one that outlasts it is reported.
    void Save(Attempt attempt = Attempt::first) {
        try {
            Write();
        } catch (const PrefsFile::Failure& failure) {
            if (attempt == Attempt::retry && !unsaved_.empty()) TellLoss(failure.what());
            RetrySoon();
        }
    }

    void SaveBeforeExit() {
        SetPatience(PrefsFile::Patience::atExit);
        if (!isRead_ || (unsaved_.empty() && !IsGone())) return;
        try {
            Write();
        } catch (const PrefsFile::Failure& failure) {
            LogError("{} {} not saved to {}: {}", fmt::join(unsaved_, ", "), unsaved_.size() == 1 ? "was" : "were",
                     path_.string(), failure.what());
        }
    }

private:
    /// Makes the file ready first, if it is not yet, and again if it has gone.
    void Write() {
        if (!isRead_) return;
        if (IsGone()) MakeAgain();
        if (!isReady_) {
            file_->PrepareToWrite();
            isReady_ = true;
        }
        if (unsaved_.empty()) return;
        PrefsFile::Changes changes;
        for (const std::string& key : unsaved_) changes[key] = Find(key);
        file_->Write(changes);
        unsaved_.clear();
        if (std::exchange(isLossTold_, false)) Log("{} is saved again", path_.string());
    }

    /// Deleting the file, its folder or the profile leaves SQLite writing to what is no longer there.
    bool IsGone() { return !file_ || file_->HasMoved(); }

    /// The run holds all that the file held, with its own changes: a new file gets all of that.
    void MakeAgain() {
        file_.reset();  // first: open, it would share with the new file the log and index it left at the path
        isReady_ = false;
        for (const auto& [key, value] : values_) unsaved_.insert(key);
        std::error_code ignored;  // opening the file will tell
        fs::create_directories(path_.parent_path(), ignored);
        file_.emplace(path_, PrefsFile::Access::readWrite);
        file_->SetPatience(patience_);
        Log("{} was gone; made it again with the {} values of this run", path_.string(), values_.size());
    }

    void SetPatience(PrefsFile::Patience patience) {
        patience_ = patience;
        if (file_) file_->SetPatience(patience);
    }

    /// Each time saving stops working, the player is told once.
    void TellLoss(std::string_view reason) {
        if (!std::exchange(isLossTold_, true)) desktop::ReportUnsaved(path_, reason);
    }

    /// A lock is most often another copy of the app saving, which takes a few milliseconds.
    void RetrySoon() {
        constexpr float seconds = 0.25f;
        if (std::exchange(retryDue_, true)) return;
        desktop::AnswerLater(
            [] {
                Store& store = RunState<Store>();
                store.retryDue_ = false;
                store.Save(Attempt::retry);
            },
            seconds);
    }

    std::optional<PrefsFile::Failure> Open() {
        try {
            PrefsFile file(path_, PrefsFile::Access::readWrite);
            values_ = file.Read();
            file_ = std::move(file);
            isRead_ = true;
            return std::nullopt;
        } catch (const PrefsFile::Failure& failure) {
            return failure;
        }
    }

    void ReadSnapshot() {
        try {
            values_ = PrefsFile(path_, PrefsFile::Access::snapshot).Read();
        } catch (const PrefsFile::Failure& failure) {
            Log("nothing to read in {}: {}", path_.string(), failure.what());
        }
    }

    fs::path path_ = ProfilePath("prefs.db");
    bool isRead_ = false;            // a run that has not read the file must not write over it
    std::optional<PrefsFile> file_;  // none if it is gone and could not be made again
    bool isReady_ = false;           // for writing: the file is known to be ours, and has been written once
    PrefsFile::Patience patience_ = PrefsFile::Patience::atStart;
    PrefsFile::Values values_;
    std::set<std::string> unsaved_;
    bool retryDue_ = false;
    bool isLossTold_ = false;  // since saving last worked
};

}  // namespace

void desktop::LoadPrefs() {
    RunState<Store>().Load();
}

void desktop::SavePrefsBeforeExit() {
    RunState<Store>().SaveBeforeExit();
}

std::optional<Prefs::Value> Prefs::Find(const std::string& key) {
    return RunState<Store>().Find(key);
}

int Prefs::GetInt(const std::string& key, int fallback) {
    const Value value = Find(key).value_or(fallback);
    const auto* number = std::get_if<std::int64_t>(&value);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string Prefs::GetString(const std::string& key, std::string fallback) {
    const Value value = Find(key).value_or(fallback);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    RunState<Store>().Set(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) {
    RunState<Store>().Set(key, std::move(value));
}

void Prefs::DeleteAll() {
    RunState<Store>().DeleteAll();
}

void Prefs::Flush() {
    RunState<Store>().Save();
}

}  // namespace engine
