// The scene's levels: read from their files, played in order, and saved from the editor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/drawing.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "games/tank/editor/level_file.h"

namespace tank {

/// Whether a level of that name has its file in the levels folder: not if the name holds a path separator of any
/// system, or a NUL, which would end the name.
bool StaysInFolder(std::string_view name);

/// "Level 7".
std::string StockLevelName(int number);

/// Orders the names of level files by their numbers where both have one: "Level 9.lvl" before "Level 10.lvl".
bool FileLevelComparer(const std::string& a, const std::string& b);

/// Decodes a level's preview a few rows at a time, reading it from the level's file if it was left there, at no more
/// than the size that the editor takes it at: the load list shows one at a time, smaller still.
class PreviewReading {
public:
    explicit PreviewReading(const FieldData& level);
    ~PreviewReading();
    PreviewReading(const PreviewReading&) = delete;
    PreviewReading& operator=(const PreviewReading&) = delete;

    /// Decodes about that many more of the preview's pixels. True once it is done.
    bool Step(std::int64_t pixels);
    /// Nothing if the preview cannot be decoded.
    std::optional<engine::Picture> Take();

private:
    engine::Int2 largest_, fit_;  // as DecodePng's
    std::string png_;             // as much of the file as has been read: a preview made in this scene is copied whole
    FieldData::Screenshot::Place place_;
    std::unique_ptr<engine::FileReader> file_;  // until the preview's bytes are read
    std::optional<engine::PngReader> reader_;   // once they are
};

class TankLevelManager : public engine::Component {
public:
    static inline engine::Ref<TankLevelManager> Instance;

    bool UseList = true;              // keep only the levels that `Levels` names
    std::vector<std::string> Levels;  // in stage order

    /// The number of the stage in play.
    int LevelNumber() const { return index_; }
    void setLevel(int number) { index_ = number; }
    void Reset() { index_ = 0; }
    std::string CurrentLevel() const;

    /// Moves on to the next stage that has a level, and loads it into the field.
    void NextLevel();
    bool Load(const std::string& name);
    /// Into the profile folder. The level is kept for the rest of the scene even if its file cannot be written.
    bool Save(const std::string& name, BlockGrid blocks, SpawnOrder orderSpawnEnemies);

    FieldData* GetLevel(const std::string& name);
    std::vector<std::string> GetNameLevels() const;
    /// Empty if the level has no picture.
    engine::Image GetPreview(const std::string& name);
    /// Nothing if the level has no picture.
    std::unique_ptr<PreviewReading> ReadPreview(const std::string& name);
    /// Whether the profile's levels folder is there but could not be read, so that none of the levels in it is known.
    bool IsFolderUnread() const { return isFolderUnread_; }
    /// Names the levels that were left out for damage, and that the load list has not yet told of in this run.
    void TellDamagedInList() const;

    /// Reads the stock levels, each from the profile folder if it is there, and then that folder's other levels.
    void BufferLevels();

private:
    /// The preview of the level saved last. The field is drawn in the frame after the save, each costing a part of
    /// a frame's work, and the picture is read back and encoded a little each frame; then the level's file is written
    /// again, with it.
    struct PreviewInMaking {
        std::string level;
        engine::Rect field;
        engine::Int2 largest;
        std::optional<engine::PngShot> shot;  // once it is drawn
        bool isWritten = false;               // the level's file, without it

        /// Whether the file is ready.
        bool Step();
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void BufferStockLevels();
    bool Wants(const std::string& name) const;
    void Keep(const std::string& name, FieldData level);
    std::optional<FieldData> ReadEditedLevel(const std::string& name);
    bool WriteLevelFile(const std::string& name);
    /// At once, however much is left.
    void FinishPreview();

    int index_ = 0;
    std::vector<FieldData> levels_;
    /// Those whose files in the profile folder could not be read. A stock one is played and listed from the app's own
    /// file instead; another is left out.
    std::vector<std::string> damaged_;
    std::unique_ptr<PreviewInMaking> preview_;
    bool isFolderUnread_ = false;
};

}  // namespace tank
