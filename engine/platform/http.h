// Downloads from the web and from the packaged files. No frame waits for the network.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/address.h"
#include "engine/render/picture.h"

namespace engine {

struct DownloadLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);  // by the machine's clock, which the network keeps too
    std::size_t bytes = 8 << 20;
};

/// Destroying it cancels the download.
///
///     Download list = Fetch(address);
///     co_await Until([&] { return list.done(); });
class [[nodiscard]] Download {
public:
    struct State {
        bool done = false;
        std::string body;
        std::string error;
        bool refused = false;  // the answer came, and was larger than the limit
    };

    explicit Download(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    Download(Download&&) = default;
    Download& operator=(Download&&) = default;

    bool done() const { return state_->done; }
    bool ok() const { return done() && error().empty(); }
    /// Empty unless it is ok.
    const std::string& body() const { return state_->body; }
    const std::string& error() const { return state_->error; }
    /// It failed for what the answer held, not for want of one: asking again soon would bring the same.
    bool refused() const { return state_->refused; }

private:
    std::shared_ptr<const State> state_;
};

/// A PNG picture from the web or the packaged files, decoded once it has come. Pictures are decoded one a frame,
/// however many come at once, and one that claims more than `largest` is refused from its header.
class [[nodiscard]] PictureDownload {
public:
    struct State {
        bool done = false;
        Picture picture;
        std::string error;
        bool refused = false;  // the answer came, and was too large or not such a picture
    };

    explicit PictureDownload(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    PictureDownload(PictureDownload&&) = default;
    PictureDownload& operator=(PictureDownload&&) = default;

    bool done() const { return state_->done; }
    bool ok() const { return done() && error().empty(); }
    /// Empty unless it is ok.
    const Picture& picture() const { return state_->picture; }
    const std::string& error() const { return state_->error; }
    bool refused() const { return state_->refused; }

private:
    std::shared_ptr<const State> state_;
};

/// Gets a web address, or a packaged file such as "asset:promo/list.txt". Any other address fails.
Download Fetch(const std::string& address, DownloadLimits limits = {});

PictureDownload FetchPicture(const std::string& address, Int2 largest, DownloadLimits limits = {});

/// For the frame loop, once a frame after the downloads have moved on.
void DecodeNextPicture();

}  // namespace engine
