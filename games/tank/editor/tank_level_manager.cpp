#include "games/tank/editor/tank_level_manager.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/render/drawing.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/consts.h"
#include "games/tank/editor/nrbf.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/player_data.h"
#include "services/messages/my_tip_view.h"

namespace tank {

using engine::AssetPath;
using engine::FileReader;
using engine::Image;
using engine::Int2;
using engine::Log;
using engine::LogError;
using engine::Parse;
using engine::Picture;
using engine::PngSize;
using engine::ProfilePath;
using engine::QuoteSome;
using engine::RunState;
using engine::WriteFile;
using services::MyTipView;

namespace {

namespace fs = std::filesystem;

std::string FileName(const std::string& level) {
    return fmt::format("{}{}", level, Consts::EXTENSION);
}

/// The run of digits that stands just before the extension.
std::optional<int> NumberIn(std::string_view fileName) {
    if (!fileName.ends_with(Consts::EXTENSION)) return std::nullopt;
    fileName.remove_suffix(Consts::EXTENSION.size());
    return Parse<int>(fileName.substr(fileName.find_last_not_of("0123456789") + 1));
}

/// The size of such a field on a window of that many pixels to a pixel of the 1280 x 720 screen.
Int2 FieldPixels(Int2 cells, int windowScale) {
    // A larger field is drawn smaller, to fit the screen as a standard one does.
    return glm::min(cells, standardFieldSide) * cellPixels * windowScale;
}

/// The largest preview that a level keeps: the field on a 5120 x 2880 window, where earlier builds took it at that
/// size. A larger one is left out.
Int2 LargestPreview(Int2 cells) {
    return FieldPixels(cells, 4);
}

/// The largest that the editor takes: the field at its size on the 1280 x 720 screen, which a larger window draws
/// larger. The load list shows it at under half that size, so it is sharp there on windows up to 2560 x 1440; the
/// picture of a 5120 x 2880 window would cost frames of 20 ms to take.
Int2 LargestPreviewTaken(Int2 cells) {
    return FieldPixels(cells, 1);
}

Int2 SizeOf(const BlockGrid& grid) {
    return {grid.Width, grid.Height};
}

bool Fits(Int2 size, Int2 largest) {
    return size.x <= largest.x && size.y <= largest.y;
}

/// A preview larger than any that the editor takes of the field goes, and the level stays.
void DropOversizePreview(const fs::path& file, std::string_view png, FieldData& level) {
    const std::optional<Int2> size = PngSize(png);
    if (!size || Fits(*size, LargestPreview(SizeOf(level.Blocks)))) return;
    Log("{}: its preview of {} x {} pixels is larger than the field, and is left out", file.string(), size->x, size->y);
    level.Preview = {};
}

/// The level, its preview left in the file: the load list needs it only when the level is picked.
std::optional<FieldData> ReadLevelFile(const fs::path& file) {
    FileReader bytes(file);
    if (!bytes) throw nrbf::FormatError("the file cannot be read");
    if (bytes.size() > longestLevelFile) {
        throw nrbf::FormatError(fmt::format("its {} bytes are more than any level's", bytes.size()));
    }
    std::optional<FieldData> level = ReadLevel(bytes, /*leavePreview=*/true);
    if (!level || !level->Preview.ImageLeft) return level;
    FieldData::Screenshot::Place& png = *level->Preview.ImageLeft;
    png.file = file;
    constexpr std::size_t headerBytes = 64;  // more than a PNG's size takes
    DropOversizePreview(file, bytes.Read(png.offset, std::min(png.length, headerBytes)).value_or(""), *level);
    return level;
}

/// The names of the levels in the profile folder. A folder that is missing has none, and is no error.
std::vector<std::string> EditedLevelNames(std::error_code& error) {
    std::vector<std::string> names;
    for (fs::directory_iterator file(ProfilePath(Consts::PATH), error), end; !error && file != end;
         file.increment(error)) {
        const std::string name = file->path().filename();
        if (name.ends_with(Consts::EXTENSION)) names.push_back(name);
    }
    if (error == std::errc::no_such_file_or_directory) error.clear();
    // The comparer is no strict order for a mix of numbered and other names, so each group is sorted alone.
    std::ranges::sort(names);
    const auto numbered = std::ranges::stable_partition(names, [](const std::string& name) { return !NumberIn(name); });
    std::ranges::stable_sort(numbered, FileLevelComparer);
    for (std::string& name : names) name.resize(name.size() - Consts::EXTENSION.size());
    return names;
}

/// The damaged levels that the player has been told of in this run, each once in each place: as its stage opens, and
/// in the editor's load list. Saving a level anew lets its next damage be told again.
struct ToldDamage {
    std::set<std::string> stages;
    std::set<std::string> list;
};

ToldDamage& Told() {
    return RunState<ToldDamage>();
}

}  // namespace

bool StaysInFolder(std::string_view name) {
    // Any other name is a file name of its own: "" is ".lvl", and ".." is "...lvl".
    return name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::string StockLevelName(int number) {
    return fmt::format("Level {}", number);
}

bool FileLevelComparer(const std::string& a, const std::string& b) {
    const std::optional<int> first = NumberIn(a), second = NumberIn(b);
    return first && second ? first < second : a < b;
}

void TankLevelManager::OnCreate() {
    Instance = this;
    BufferLevels();
}

void TankLevelManager::BufferLevels() {
    levels_.clear();
    damaged_.clear();
    BufferStockLevels();
    const auto isStock = [](const std::string& name) {
        const int number = NumberIn(FileName(name)).value_or(0);
        return number >= 1 && number <= Consts::LEVEL_CNT && name == StockLevelName(number);
    };
    std::error_code error;
    const std::vector<std::string> names = EditedLevelNames(error);
    if (error) LogError("the levels in {} cannot be read: {}", ProfilePath(Consts::PATH).string(), error.message());
    isFolderUnread_ = static_cast<bool>(error);
    for (const std::string& name : names) {
        if (isStock(name) || !Wants(name)) continue;
        if (std::optional<FieldData> level = ReadEditedLevel(name)) Keep(name, std::move(*level));
    }
}

void TankLevelManager::BufferStockLevels() {
    for (int number = 1; number <= Consts::LEVEL_CNT; ++number) {
        const std::string name = StockLevelName(number);
        try {
            std::optional<FieldData> level = ReadEditedLevel(name);
            if (!level) level = ReadLevelFile(AssetPath(Consts::PATH) / FileName(name));
            if (level && Wants(name)) Keep(name, std::move(*level));
        } catch (const nrbf::FormatError& fault) {
            return LogError("the stock levels end at \"{}\": {}", name, fault.what());
        }
    }
}

std::optional<FieldData> TankLevelManager::ReadEditedLevel(const std::string& name) {
    const fs::path file = ProfilePath(Consts::PATH) / FileName(name);
    if (std::error_code error; !fs::exists(file, error)) return std::nullopt;
    try {
        if (std::optional<FieldData> level = ReadLevelFile(file)) return level;
        LogError("{} holds no level", file.string());
    } catch (const nrbf::FormatError& fault) {
        LogError("{} is damaged: {}", file.string(), fault.what());
    }
    damaged_.push_back(name);
    return std::nullopt;
}

bool TankLevelManager::Wants(const std::string& name) const {
    return !UseList || std::ranges::find(Levels, name) != Levels.end();
}

void TankLevelManager::Keep(const std::string& name, FieldData level) {
    level.Name = name;
    FieldData* known = GetLevel(name);
    (known ? *known : levels_.emplace_back()) = std::move(level);
}

std::string TankLevelManager::CurrentLevel() const {
    if (Levels.empty()) return "";
    std::size_t entry = index_ - 1;
    if (!levels_.empty()) entry %= levels_.size();
    return Levels[std::min(entry, Levels.size() - 1)];
}

void TankLevelManager::NextLevel() {
    for (std::size_t attempts = levels_.size(); attempts > 0; --attempts) {
        GameGUIController& gui = *GameGUIController::Instance;
        gui.UILevelNumber->Set(++index_);
        gui.UIEnemies->SetCount(SpawnPointEnemiesManager::Instance->GetEnemiesCount());
        const std::string name = CurrentLevel();
        if (!Load(name)) continue;
        if (std::ranges::find(damaged_, name) != damaged_.end() && Told().stages.insert(name).second) {
            MyTipView::ShowTips(
                fmt::format("Could not read your \"{}\", so stage {} plays the original.", name, index_));
        }
        return;
    }
}

bool TankLevelManager::Load(const std::string& name) {
    const FieldData* level = GetLevel(name);
    if (!level) return false;
    const bool hasWrapped = index_ > std::ssize(levels_);
    const SpawnOrder order = (hasWrapped ? levels_.back() : *level).OrderSpawnEnemies.value_or(SpawnOrder{});
    FieldController::Instance->Load(name, Records().SinglePlayer, level->Blocks, order);
    return true;
}

bool TankLevelManager::Save(const std::string& name, BlockGrid blocks, SpawnOrder orderSpawnEnemies) {
    if (preview_) FinishPreview();
    const Int2 size{blocks.Width, blocks.Height};
    Keep(name, {.OrderSpawnEnemies = std::move(orderSpawnEnemies), .Blocks = std::move(blocks)});
    preview_.reset(new PreviewInMaking{
        .level = name, .field = FieldController::Instance->Area(), .largest = LargestPreviewTaken(size)});
    if (!WriteLevelFile(name)) return false;
    preview_->isWritten = true;
    std::erase(damaged_, name);
    Told().stages.erase(name);
    Told().list.erase(name);
    return true;
}

bool TankLevelManager::WriteLevelFile(const std::string& name) {
    return StaysInFolder(name) && WriteFile(ProfilePath(Consts::PATH) / FileName(name), WriteLevel(*GetLevel(name)));
}

bool TankLevelManager::PreviewInMaking::Step() {
    if (shot) return shot->Step();
    shot.emplace(field, largest);
    return false;
}

void TankLevelManager::OnFrame() {
    if (preview_ && preview_->Step()) FinishPreview();
}

void TankLevelManager::OnDestroy() {
    if (preview_) FinishPreview();
}

void TankLevelManager::FinishPreview() {
    const std::unique_ptr<PreviewInMaking> preview = std::move(preview_);
    while (!preview->Step()) {
    }
    std::string png = preview->shot->TakePng();
    FieldData* level = GetLevel(preview->level);
    if (png.empty() || !level) return;
    level->Preview = {preview->shot->size().x, preview->shot->size().y, std::move(png)};
    if (preview->isWritten && !WriteLevelFile(preview->level)) {
        LogError("{} is saved without its preview", FileName(preview->level));
    }
}

FieldData* TankLevelManager::GetLevel(const std::string& name) {
    const auto found = std::ranges::find_if(levels_, [&name](const FieldData& level) { return level.Name == name; });
    return found == levels_.end() ? nullptr : &*found;
}

std::vector<std::string> TankLevelManager::GetNameLevels() const {
    std::vector<std::string> names;
    for (const FieldData& level : levels_) names.push_back(*level.Name);
    return names;
}

void TankLevelManager::TellDamagedInList() const {
    constexpr std::size_t namesShown = 3;
    std::vector<std::string> untold;
    for (const std::string& name : damaged_) {
        if (Told().list.insert(name).second) untold.push_back(name);
    }
    if (untold.empty()) return;
    if (untold.size() == 1) return MyTipView::ShowTips(fmt::format("Could not read the level \"{}\".", untold[0]));
    MyTipView::ShowTips(fmt::format("Could not read {} levels: {}.", untold.size(), QuoteSome(untold, namesShown)));
}

std::unique_ptr<PreviewReading> TankLevelManager::ReadPreview(const std::string& name) {
    const FieldData* level = GetLevel(name);
    if (!level || (!level->Preview.Image && !level->Preview.ImageLeft)) return nullptr;
    return std::make_unique<PreviewReading>(*level);
}

Image TankLevelManager::GetPreview(const std::string& name) {
    const std::unique_ptr<PreviewReading> reading = ReadPreview(name);
    if (!reading) return {};
    while (!reading->Step(INT64_MAX)) {
    }
    std::optional<Picture> picture = reading->Take();
    return picture ? Image(std::move(*picture), name) : Image();
}

PreviewReading::PreviewReading(const FieldData& level)
    : largest_(LargestPreview(SizeOf(level.Blocks))), fit_(LargestPreviewTaken(SizeOf(level.Blocks))) {
    const FieldData::Screenshot& preview = level.Preview;
    if (preview.Image) {
        png_ = *preview.Image;
    } else if (preview.ImageLeft) {
        place_ = *preview.ImageLeft;
        file_ = std::make_unique<FileReader>(place_.file);
    }
}

PreviewReading::~PreviewReading() = default;

bool PreviewReading::Step(std::int64_t pixels) {
    constexpr std::size_t bytesAStep = 1 << 20;  // a fraction of a millisecond to read from the system's cache
    if (file_) {
        // The file may have been shortened since the level was read: then there is no preview.
        const std::optional<std::string_view> part =
            file_->Read(place_.offset + png_.size(), std::min(bytesAStep, place_.length - png_.size()));
        if (part) png_.append(*part);
        if (part && png_.size() < place_.length) return false;
        if (!part) png_.clear();
        file_.reset();
    }
    if (!reader_) reader_.emplace(png_, largest_, fit_);
    return reader_->Step(pixels);
}

std::optional<Picture> PreviewReading::Take() {
    std::optional<Picture> picture = reader_ ? reader_->Take() : std::nullopt;
    reader_.reset();
    file_.reset();
    png_ = {};
    return picture;
}

}  // namespace tank
