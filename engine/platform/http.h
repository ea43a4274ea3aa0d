// Downloads from the web and from the packaged files. No frame waits for the network.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/address.h"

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
    };

    explicit Download(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    Download(Download&&) = default;
    Download& operator=(Download&&) = default;

    bool done() const { return state_->done; }
    bool ok() const { return done() && error().empty(); }
    /// Empty unless it is ok.
    const std::string& body() const { return state_->body; }
    const std::string& error() const { return state_->error; }

private:
    std::shared_ptr<const State> state_;
};

/// Gets a web address, or a packaged file such as "asset:promo/list.txt". Any other address fails.
Download Fetch(const std::string& address, DownloadLimits limits = {});

}  // namespace engine
