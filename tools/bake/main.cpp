// The asset baker's command line.
//
//   bake FOLDER NAME SOURCE      bakes SOURCE, whose path under assets/ is NAME, into FOLDER, and leaves a receipt
//   bake --sweep FOLDER NAME...  removes from FOLDER what is on none of these sources' receipts
#include <map>
#include <span>
#include <sstream>

#include "tools/bake/bakers.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A source is of this kind if both its top folder and its extension match. The extension includes
// its dot.
struct Kind {
    std::string_view sourceFolder, extension, bakedFolder;
    Paths (*bake)(const Path& source, const Path& stem);
};

constexpr Kind kinds[] = {
    {"sprites", ".svg", "sprites", BakeSvgSheet},  {"sprites", ".emoji", "sprites", BakeEmojiSheet},
    {"pictures", ".svg", "pictures", BakePicture}, {"music", ".abc", "sounds", BakeTune},
    {"sounds", ".sfx", "sounds", BakeEffects},     {"stages", ".txt", "Levels", BakeStages},
};

/// Lists the files baked from a source, one a line, relative to the folder.
Path Receipt(const Path& folder, const Path& name) {
    // Sweep also calls this with one side empty: without a name it gives the folder of receipts,
    // without a folder a path relative to the baked folder.
    return folder / ".receipts" / name;
}

Paths BakeOrCopy(const Path& folder, const Path& name, const Path& source) {
    for (const Kind& kind : kinds) {
        if (*name.begin() != kind.sourceFolder || name.extension() != kind.extension) continue;
        // music/town/inn.abc gives the stem town/inn, which goes to sounds/town/inn.
        const Path stem = name.lexically_relative(kind.sourceFolder).replace_extension();
        return kind.bake(source, folder / kind.bakedFolder / stem);
    }
    // What matches no kind is copied unchanged under its own name, even from a known folder:
    // music/notes.txt stays music/notes.txt.
    WriteFile(folder / name, ReadFile(source));
    return {folder / name};
}

void Bake(const Path& folder, const Path& name, const Path& source) {
    std::string receipt;
    for (const Path& file : BakeOrCopy(folder, name, source)) {
        receipt += file.lexically_relative(folder).string() + "\n";
    }
    // Written last, so a bake that fails leaves no new receipt behind.
    WriteFile(Receipt(folder, name), receipt);
}

/// CMake keeps files of its own in the baked folder.
bool IsBuildFile(const Path& file) {
    return *file.begin() == "CMakeFiles" || file.extension() == ".cmake" || file == "Makefile";
}

void Sweep(const Path& folder, std::span<const std::string> names) {
    // Sweeping deletes whatever it does not recognise, so a folder without receipts is refused
    // before anything is touched.
    if (!fs::is_directory(Receipt(folder, ""))) Fail("this is not a baked folder");
    // Holds every path to keep, relative to the folder, with the source that accounts for it.
    // Receipts are entered too, or they would be swept themselves.
    std::map<Path, std::string> sourceOf;
    for (const std::string& name : names) {
        sourceOf[Receipt("", name)] = name;
        std::istringstream receipt(ReadFile(Receipt(folder, name)));
        for (std::string file; std::getline(receipt, file);) {
            // Emplace refuses a path that is already there. music/a.abc and a ready-made
            // sounds/a.ogg would both claim sounds/a.ogg, for instance.
            if (!sourceOf.emplace(file, name).second) Fail("{} and {} both bake to {}", sourceOf[file], name, file);
        }
    }
    // Files are gathered first and removed afterwards, so the directory does not change under the
    // iterator. Emptied folders stay.
    Paths stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path file = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !sourceOf.contains(file) && !IsBuildFile(file)) stale.push_back(entry.path());
    }
    for (const Path& file : stale) fs::remove(file);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    const bake::Words arguments(argv + 1, argv + argc);
    // A lone --sweep without a folder does not count and ends in the usage message.
    const bool sweep = arguments.size() >= 2 && arguments[0] == "--sweep";
    if (!sweep && arguments.size() != 3) {
        fmt::print(stderr, "usage: bake FOLDER NAME SOURCE\n       bake --sweep FOLDER NAME...\n");
        return 2;
    }
    // Errors are reported against the folder when sweeping, otherwise against the source file.
    // Failures there return 1, wrong usage returns 2.
    const std::string& subject = arguments[sweep ? 1 : 2];
    try {
        if (sweep) {
            bake::Sweep(arguments[1], std::span(arguments).subspan(2));
        } else {
            bake::Bake(arguments[0], arguments[1], arguments[2]);
        }
        return 0;
    } catch (const bake::LineError& error) {
        fmt::print(stderr, "{}:{}: error: {}\n", subject, error.line, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", subject, error.what());
    }
    return 1;
}
