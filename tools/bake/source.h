// Reading the baker's text sources, and saying where one is at fault.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;
using Words = std::vector<std::string>;

/// A fault in the source being baked, at a line counted from 1.
struct LineError : std::runtime_error {
    LineError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Does the work, and blames that line for any failure that has no line yet.
auto AtLine(int line, auto work) {
    try {
        return work();
    } catch (const LineError&) {
        throw;
    } catch (const std::exception& error) {
        throw LineError(line, error.what());
    }
}

struct Line {
    int number;
    bool indented;
    Words words;  // never empty
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

/// Leaves out blank lines and comments, which start at a "#" that stands alone.
std::vector<Line> ReadLines(const Path& file);
Words SplitWords(const std::string& text);
double ParseNumber(const std::string& word);

/// Fails unless the name is fit to be a sprite's id or a file's name.
void CheckName(const std::string& name);

}  // namespace bake
