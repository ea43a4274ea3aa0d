#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

using State = Download::State;

constexpr std::string_view assetPrefix = "asset:";
constexpr const char* webSchemes = "http,https";
constexpr long redirectLimit = 5;

State Failed(std::string error) {
    return {.done = true, .error = std::move(error)};
}

/// One request, which curl works on for as long as this lives.
class Transfer {
public:
    Transfer(CURLM* client, const std::string& address, DownloadLimits limits, std::weak_ptr<State> state)
        : client_(client), sizeLimit_(limits.bytes), state_(std::move(state)) {
        curl_easy_setopt(handle_, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, webSchemes);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, webSchemes);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, redirectLimit);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up to end
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(client_, handle_);
    }
    ~Transfer() {
        curl_multi_remove_handle(client_, handle_);
        curl_easy_cleanup(handle_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_; }
    bool cancelled() const { return state_.expired(); }

    void Finish(CURLcode code) {
        if (const auto state = state_.lock()) *state = Outcome(code);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.sizeLimit_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    State Outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Failed(fmt::format("The answer is larger than {} bytes", sizeLimit_));
        if (code != CURLE_OK) return Failed(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Failed(fmt::format("HTTP status {}", status));
        return {.done = true, .body = std::move(body_)};
    }

    CURLM* client_;
    CURL* handle_ = curl_easy_init();
    std::size_t sizeLimit_;
    std::weak_ptr<State> state_;
    std::string body_;
};

class Client {
public:
    Download Start(const std::string& address, DownloadLimits limits) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!handle_) handle_.reset(curl_multi_init());
        const auto state = std::make_shared<State>();
        transfers_.emplace_back(handle_.get(), address, limits, state);
        return Download(state);
    }

    void Poll() {
        transfers_.remove_if([](const Transfer& transfer) { return transfer.cancelled(); });
        if (transfers_.empty()) return;

        int remaining = 0;
        curl_multi_perform(handle_.get(), &remaining);
        while (const CURLMsg* ended = curl_multi_info_read(handle_.get(), &remaining)) {
            const auto transfer = std::ranges::find(transfers_, ended->easy_handle, &Transfer::handle);
            transfer->Finish(ended->data.result);
            transfers_.erase(transfer);
        }
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> handle_{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers_;
};

State ReadPackaged(const std::filesystem::path& name) {
    const bool inside = name.is_relative() && std::ranges::count(name, "..") == 0;
    std::optional<std::string> bytes = inside ? ReadFile(AssetPath(name.string())) : std::nullopt;
    if (!bytes) return Failed("No packaged file is called " + name.string());
    return {.done = true, .body = std::move(*bytes)};
}

/// The outcome, if it takes no network to know it.
std::optional<State> AnswerAtOnce(const std::string& address) {
    if (address.starts_with(assetPrefix)) return ReadPackaged(address.substr(assetPrefix.size()));
    if (!IsWebAddress(address)) return Failed("Not a web address: " + address);
    if (IsPlaceholder(address)) return Failed("The address is not set up: " + address);
    if (!IsOnline()) return Failed("The device is offline");
    return std::nullopt;
}

}  // namespace

Download Fetch(const std::string& address, DownloadLimits limits) {
    if (auto answer = AnswerAtOnce(address)) return Download(std::make_shared<State>(std::move(*answer)));
    return RunState<Client>().Start(address, limits);
}

void desktop::PollDownloads() {
    RunState<Client>().Poll();
}

}  // namespace engine
