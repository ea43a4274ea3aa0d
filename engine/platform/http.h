// Downloads from the web and from the packaged files. No frame waits for the network.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/address.h"
#include "engine/render/picture.h"

namespace engine {

struct DownloadLimits {
    /// From the start of the transfer, by the machine's clock, which the network keeps too.
    std::chrono::milliseconds wallTime = std::chrono::seconds(20);
    std::size_t bytes = 8 << 20;
    /// The longest that it may hear nothing from the host: while it connects, before the answer or within it.
    std::chrono::milliseconds quiet = std::chrono::seconds(5);
};

/// What a download brings once it is `done`, or why it brought nothing. Destroying it cancels the download.
///
///     Download list = Fetch(address);
///     co_await Until([&] { return list.done(); });
template <class Body>
class [[nodiscard]] DownloadOf {
public:
    struct State {
        bool done = false;
        Body body;
        std::string error;
        // Asking again would bring the same: the answer was too large or not what was asked, the host's certificate
        // is not trusted, or the address leads nowhere that may be fetched.
        bool refused = false;
        // The host sent nothing for the quiet time of the limits: it took no connection, or said nothing on it.
        bool silent = false;
    };

    explicit DownloadOf(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    DownloadOf(DownloadOf&&) = default;
    DownloadOf& operator=(DownloadOf&&) = default;

    bool done() const { return state_->done; }
    bool ok() const { return done() && error().empty(); }
    /// Empty unless it is ok.
    const Body& body() const { return state_->body; }
    const std::string& error() const { return state_->error; }
    /// It failed for what the address or its answer is, not for want of an answer: asking again soon would bring the
    /// same.
    bool refused() const { return state_->refused; }
    /// It failed for the host saying nothing: asking it again soon would likely wait as long for nothing.
    bool silent() const { return state_->silent; }

private:
    std::shared_ptr<const State> state_;
};

using Download = DownloadOf<std::string>;
/// A PNG picture, decoded once it has come. Pictures are decoded one a frame, however many come at once, and one that
/// claims more than the `largest` asked for is refused from its header.
using PictureDownload = DownloadOf<Picture>;

/// Gets a web address, or a packaged file such as "asset:promo/list.txt". Any other address fails.
Download Fetch(const std::string& address, DownloadLimits limits = {});

PictureDownload FetchPicture(const std::string& address, Int2 largest, DownloadLimits limits = {});

/// The web downloads that the network is still working on or holding to their turn. Once there are none, every
/// answer asked for is there for the next frame to hand over.
std::size_t DownloadsUnderway();

/// For the frame loop, once a frame after the downloads have moved on.
void DecodeNextPicture();

}  // namespace engine
