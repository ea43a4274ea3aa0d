// The file of a baked page. Our art is mostly flat, so runs of equal pixels pack it well, and unlike a PNG it unpacks
// about as fast as memory can be written. The baker shares this header.
//
// It is all 32-bit words: the width, the height, and then each row as runs. A run is a count n and either n pixels or,
// if n is negative, one pixel that stands for -n.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace engine::page_file {

/// `Pixel` is any four bytes of red, green, blue and alpha.
template <class Pixel>
std::string Pack(std::int32_t width, std::int32_t height, std::span<const Pixel> pixels) {
    static_assert(sizeof(Pixel) == 4);
    std::string bytes;
    const auto put = [&bytes](const auto* words, std::ptrdiff_t count) {
        bytes.append(reinterpret_cast<const char*>(words), count * 4);
    };
    const auto same = [](const Pixel& a, const Pixel& b) { return std::memcmp(&a, &b, 4) == 0; };
    put(&width, 1);
    put(&height, 1);

    for (const Pixel* at = pixels.data(); at != pixels.data() + pixels.size();) {
        const Pixel* rowEnd = at + (width - (at - pixels.data()) % width);
        const Pixel* repeatsFrom = std::adjacent_find(at, rowEnd, same);
        const bool repeats = repeatsFrom == at;
        const Pixel* end =
            repeats ? std::find_if(at, rowEnd, [&](const Pixel& next) { return !same(*at, next); }) : repeatsFrom;
        const auto count = static_cast<std::int32_t>(repeats ? at - end : end - at);
        put(&count, 1);
        put(at, repeats ? 1 : count);
        at = end;
    }
    return bytes;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : left_(bytes) {
        constexpr std::int32_t sideLimit = 4096;
        const bool isSound =
            Take(&width, 1) && Take(&height, 1) && std::min(width, height) > 0 && std::max(width, height) <= sideLimit;
        if (!isSound) width = height = 0;
    }

    // 0 if this is no page.
    std::int32_t width = 0;
    std::int32_t height = 0;

    /// Unpacks the next whole rows. False if the file is damaged.
    template <class Pixel>
    bool Unpack(std::span<Pixel> rows) {
        while (!rows.empty()) {
            std::int32_t count = 0;
            if (!Take(&count, 1)) return false;
            const auto length = static_cast<std::size_t>(std::abs(std::int64_t{count}));
            if (length == 0 || length > rows.size() || !Take(rows.data(), count < 0 ? 1 : length)) return false;
            if (count < 0) std::fill_n(rows.begin() + 1, length - 1, Pixel(rows.front()));
            rows = rows.subspan(length);
        }
        return true;
    }

private:
    bool Take(void* words, std::size_t count) {
        if (left_.size() < count * 4) return false;
        std::memcpy(words, left_.data(), count * 4);
        left_.remove_prefix(count * 4);
        return true;
    }

    std::string_view left_;
};

}  // namespace engine::page_file
