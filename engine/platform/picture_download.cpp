// Downloaded pictures, decoded in turn: however many come in one frame, that frame decodes one at most.
#include <fmt/core.h>

#include <list>

#include "engine/core/run_state.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

using State = PictureDownload::State;

struct Arriving {
    Download bytes;
    Int2 largest;
    // Only the PictureDownload handed out keeps the state alive, so an expired pointer means that
    // nobody wants the picture any more.
    std::weak_ptr<State> state;
};

struct Arrivals {
    std::list<Arriving> pictures;  // in the order they were asked for
};

State Refused(std::string reason) {
    return {.done = true, .error = std::move(reason), .refused = true};
}

/// What the bytes are, and whether finding out took a decoding of their pixels.
std::pair<State, bool> Outcome(const Arriving& arriving) {
    const Download& download = arriving.bytes;
    if (!download.ok()) {
        return {{.done = true, .error = download.error(), .refused = download.refused(), .silent = download.silent()},
                false};
    }
    const std::optional<Int2> size = PngSize(download.body());
    if (!size) return {Refused("it is not a PNG picture"), false};
    // One side too long is enough: 300 x 40 is refused where the largest is 256 x 256.
    if (glm::any(glm::greaterThan(*size, arriving.largest))) {
        return {Refused(fmt::format("it claims {} x {} pixels, more than its use can need ({} x {})", size->x, size->y,
                                    arriving.largest.x, arriving.largest.y)),
                false};
    }
    std::optional<Picture> picture = DecodePng(download.body(), arriving.largest);
    // A failed decoding counts as one too, since it may have cost the frame as much as a good one.
    if (!picture) return {Refused("it is a damaged PNG picture"), true};
    return {{.done = true, .body = std::move(*picture)}, true};
}

}  // namespace

PictureDownload FetchPicture(const std::string& address, Int2 largest, DownloadLimits limits) {
    const auto state = std::make_shared<State>();
    RunState<Arrivals>().pictures.push_back({Fetch(address, limits), largest, state});
    return PictureDownload(state);
}

void DecodeNextPicture() {
    std::list<Arriving>& pictures = RunState<Arrivals>().pictures;
    for (auto arriving = pictures.begin(); arriving != pictures.end();) {
        const std::shared_ptr<State> state = arriving->state.lock();
        // Pictures still on their way are passed over, so a later one that has come is not held up
        // by them.
        if (state && !arriving->bytes.done()) {
            ++arriving;
            continue;
        }
        bool decoded = false;
        if (state) std::tie(*state, decoded) = Outcome(*arriving);
        // Erasing also destroys the Download, which cancels a transfer whose picture was given up.
        arriving = pictures.erase(arriving);
        // Failures found without decoding let the loop go on, so one frame may settle many of them
        // yet decode one picture.
        if (decoded) return;
    }
}

}  // namespace engine
