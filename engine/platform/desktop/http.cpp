#include "engine/platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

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
constexpr long mostConnections = 4;  // at once: starting each costs its frame some 0.1 ms, and the rest wait

State Failed(std::string error) {
    return {.done = true, .error = std::move(error)};
}

/// libcurl, opened when the first download starts: linked, it and the dozens of libraries that it needs would add some
/// milliseconds to every start. It stays for the rest of the process.
class Curl {
    void* library_ = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    bool isComplete_ = true;  // every function was found, and it started

public:
    static const Curl* Open() {
        static const Curl curl;
        return curl.isComplete_ ? &curl : nullptr;
    }

    decltype(&curl_global_init) globalInit = Find<decltype(globalInit)>("curl_global_init");
    decltype(&curl_easy_init) easyInit = Find<decltype(easyInit)>("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = Find<decltype(easySetopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = Find<decltype(easyGetinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = Find<decltype(easyStrerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easyCleanup = Find<decltype(easyCleanup)>("curl_easy_cleanup");
    decltype(&curl_multi_init) multiInit = Find<decltype(multiInit)>("curl_multi_init");
    decltype(&curl_multi_setopt) multiSetopt = Find<decltype(multiSetopt)>("curl_multi_setopt");
    decltype(&curl_multi_add_handle) multiAddHandle = Find<decltype(multiAddHandle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        Find<decltype(multiRemoveHandle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = Find<decltype(multiPerform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead = Find<decltype(multiInfoRead)>("curl_multi_info_read");
    decltype(&curl_multi_cleanup) multiCleanup = Find<decltype(multiCleanup)>("curl_multi_cleanup");

private:
    Curl() { isComplete_ = isComplete_ && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK; }

    template <class Function>
    Function Find(const char* name) {
        const auto function = library_ ? reinterpret_cast<Function>(dlsym(library_, name)) : nullptr;
        isComplete_ = isComplete_ && function;
        return function;
    }
};

/// One request, which curl works on for as long as this lives.
class Transfer {
public:
    Transfer(const Curl& curl, CURLM* client, const std::string& address, DownloadLimits limits,
             std::weak_ptr<State> state)
        : curl_(curl), client_(client), sizeLimit_(limits.bytes), state_(std::move(state)) {
        curl_.easySetopt(handle_, CURLOPT_URL, address.c_str());
        curl_.easySetopt(handle_, CURLOPT_PROTOCOLS_STR, webSchemes);
        curl_.easySetopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, webSchemes);
        curl_.easySetopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easySetopt(handle_, CURLOPT_MAXREDIRS, redirectLimit);
        curl_.easySetopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_.easySetopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up to end
        // so that an answer which says how long it is can be refused before it comes
        curl_.easySetopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
        curl_.easySetopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_.easySetopt(handle_, CURLOPT_WRITEDATA, this);
        curl_.multiAddHandle(client_, handle_);
    }
    ~Transfer() {
        curl_.multiRemoveHandle(client_, handle_);
        curl_.easyCleanup(handle_);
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
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            State tooLarge = Failed(fmt::format("The answer is larger than {} bytes", sizeLimit_));
            tooLarge.refused = true;
            return tooLarge;
        }
        if (code != CURLE_OK) return Failed(curl_.easyStrerror(code));
        long status = 0;
        curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Failed(fmt::format("HTTP status {}", status));
        return {.done = true, .body = std::move(body_)};
    }

    const Curl& curl_;
    CURLM* client_;
    CURL* handle_ = curl_.easyInit();
    std::size_t sizeLimit_;
    std::weak_ptr<State> state_;
    std::string body_;
};

class Client {
public:
    Download Start(const std::string& address, DownloadLimits limits) {
        const Curl* curl = Curl::Open();
        if (!curl) return Download(std::make_shared<State>(Failed("There is no libcurl to download with")));
        if (!handle_) {
            handle_ = {curl->multiInit(), curl->multiCleanup};
            curl->multiSetopt(handle_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
        }
        const auto state = std::make_shared<State>();
        transfers_.emplace_back(*curl, handle_.get(), address, limits, state);
        return Download(state);
    }

    void Poll() {
        transfers_.remove_if([](const Transfer& transfer) { return transfer.cancelled(); });
        if (transfers_.empty()) return;

        const Curl& curl = *Curl::Open();  // there are transfers, so it has been opened
        int remaining = 0;
        curl.multiPerform(handle_.get(), &remaining);
        while (const CURLMsg* ended = curl.multiInfoRead(handle_.get(), &remaining)) {
            const auto transfer = std::ranges::find(transfers_, ended->easy_handle, &Transfer::handle);
            transfer->Finish(ended->data.result);
            transfers_.erase(transfer);
        }
    }

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> handle_{nullptr, nullptr};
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
