// Reading the baker's text sources.
#include "tools/bake/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bake {

// Reads and writes whole files, and cuts text into numbered lines of words for the bakers to
// interpret. ReadLines builds on ReadFile and SplitWords. Faults are thrown through Fail without a
// line number, which callers can add with AtLine.
std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a late write error into the check; the destructor would swallow it.
    if (!(out << bytes << std::flush)) Fail("cannot write {}", file.string());
}

std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    std::istringstream in(ReadFile(file));
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        Words words = SplitWords(text);
        // Only a whole word "#" cuts the line: "a # b" leaves "a", while "#b" stays a word.
        words.erase(std::ranges::find(words, "#"), words.end());
        if (!words.empty()) lines.push_back({number, text[0] == ' ' || text[0] == '\t', words});
    }
    return lines;
}

Words SplitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

double ParseNumber(const std::string& word) {
    const char* end = word.data() + word.size();
    double number = 0;
    const auto result = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // Leftover characters refuse "12px", and the finite check refuses "inf" and "nan", which
    // from_chars accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) Fail("'{}' is not a number", word);
    return number;
}

void CheckName(const std::string& name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, allowed)) {
        Fail("'{}' is not a name: use letters, digits, '-' and '_'", name);
    }
}

}  // namespace bake
