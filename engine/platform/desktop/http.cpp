#include "engine/platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

using State = Download::State;
using Clock = std::chrono::steady_clock;

constexpr std::string_view assetPrefix = "asset:";
constexpr const char* webSchemes = "http,https";
constexpr long redirectLimit = 5;
constexpr std::size_t mostTransfers = 4;          // at once, each on a connection of its own; the rest wait their turn
constexpr int mostTransfersToAServer = 2;         // so that one that never answers holds back no other
constexpr std::size_t fewestServersWhenFull = 3;  // so that two that never answer hold back no other either
constexpr int longestPollMs = 1000;               // of the network thread, when nothing wakes it sooner

State Failed(std::string error) {
    return {.done = true, .error = std::move(error)};
}

State Refused(std::string reason) {
    return {.done = true, .error = std::move(reason), .refused = true};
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
    decltype(&curl_multi_poll) multiPoll = Find<decltype(multiPoll)>("curl_multi_poll");
    decltype(&curl_multi_wakeup) multiWakeup = Find<decltype(multiWakeup)>("curl_multi_wakeup");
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

/// A download that has been asked for, and the number by which its answer comes back.
struct Request {
    std::uint64_t id;
    std::string address;
    std::string server;  // as it is, however the address spells it
    DownloadLimits limits;
};

struct Reply {
    std::uint64_t id;
    State state;
};

/// One request, which curl works on for as long as this lives.
class Transfer {
public:
    Transfer(const Curl& curl, CURLM* client, const Request& request)
        : curl_(curl),
          client_(client),
          id_(request.id),
          server_(request.server),
          sizeLimit_(request.limits.bytes),
          quietLimit_(request.limits.quiet) {
        curl_.easySetopt(handle_, CURLOPT_URL, request.address.c_str());
        curl_.easySetopt(handle_, CURLOPT_PROTOCOLS_STR, webSchemes);
        curl_.easySetopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, webSchemes);
        curl_.easySetopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.easySetopt(handle_, CURLOPT_MAXREDIRS, redirectLimit);
        curl_.easySetopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.wallTime.count()));
        curl_.easySetopt(handle_, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up to end
        curl_.easySetopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
        // so that an answer which says how long it is can be refused before it comes
        curl_.easySetopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.bytes));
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

    std::uint64_t id() const { return id_; }
    CURL* handle() const { return handle_; }
    const std::string& server() const { return server_; }

    /// Notes whether anything has come from the host since it last looked, and tells when it will have been quiet for
    /// too long.
    Clock::time_point Listen(Clock::time_point now) {
        long headerBytes = 0;
        curl_.easyGetinfo(handle_, CURLINFO_HEADER_SIZE, &headerBytes);
        const std::size_t heard = static_cast<std::size_t>(headerBytes) + body_.size();
        if (heard != heard_) {
            heard_ = heard;
            lastHeard_ = now;
        }
        return lastHeard_ + quietLimit_;
    }
    State Silence() const {
        return {.done = true,
                .error = fmt::format("Nothing came from {} for {} ms", server_, quietLimit_.count()),
                .silent = true};
    }

    State Outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED)
            return Refused(fmt::format("The answer is larger than {} bytes", sizeLimit_));
        if (code == CURLE_PEER_FAILED_VERIFICATION)
            return Refused(fmt::format("The host's certificate is not trusted: {}", errorText_));
        if (code != CURLE_OK) return Failed(curl_.easyStrerror(code));
        long status = 0;
        curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Failed(fmt::format("HTTP status {}", status));
        return {.done = true, .body = std::move(body_)};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.sizeLimit_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    const Curl& curl_;
    CURLM* client_;
    CURL* handle_ = curl_.easyInit();
    std::uint64_t id_;
    std::string server_;
    std::size_t sizeLimit_;
    std::chrono::milliseconds quietLimit_;
    std::size_t heard_ = 0;  // bytes of the answer, its head included
    Clock::time_point lastHeard_ = Clock::now();
    std::string body_;
    char errorText_[CURL_ERROR_SIZE] = "";
};

/// Runs curl's transfers on a thread of its own, so that no frame waits on connecting, TLS or reading the CA bundle.
/// It starts four at most at once, two of them to one server and the four to three servers at least, and the others in
/// turn: a transfer's time limit counts from its start, not from the wait before it. One that hears nothing for its
/// quiet time gives its place up.
class Network {
public:
    explicit Network(const Curl& curl) : curl_(curl), client_(curl.multiInit(), curl.multiCleanup) {
        // Never reached by the transfers themselves: it has curl close idle connections to make room.
        curl_.multiSetopt(client_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(mostTransfers));
        thread_ = std::thread(&Network::Run, this);
    }
    ~Network() {
        Post([this] { isClosing_ = true; });
        thread_.join();
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // For the frame loop.
    void Ask(Request request) {
        ++underway_;
        Post([&] { requests_.push_back(std::move(request)); });
    }
    void Cancel(const std::vector<std::uint64_t>& ids) {
        Post([&] { cancellations_.insert(cancellations_.end(), ids.begin(), ids.end()); });
    }
    std::vector<Reply> TakeReplies() {
        const std::lock_guard lock(mutex_);
        return std::exchange(replies_, {});
    }
    /// Asked for, and neither answered yet nor cancelled.
    std::size_t Underway() const { return underway_; }

private:
    void Post(const std::function<void()>& write) {
        {
            const std::lock_guard lock(mutex_);
            write();
        }
        curl_.multiWakeup(client_.get());
    }

    // On the network thread.
    void Run() {
        while (TakePosted()) {
            int running = 0;
            curl_.multiPerform(client_.get(), &running);
            CollectEnded();
            StartWaiting();
            curl_.multiPoll(client_.get(), nullptr, 0, PollMs(), nullptr);
        }
        running_.clear();
    }

    /// Takes on the requests and cancellations that the frame loop has posted. False once the network is closing.
    bool TakePosted() {
        std::vector<Request> requests;
        std::vector<std::uint64_t> cancellations;
        {
            const std::lock_guard lock(mutex_);
            if (isClosing_) return false;
            requests.swap(requests_);
            cancellations.swap(cancellations_);
        }
        std::ranges::move(requests, std::back_inserter(waiting_));
        for (const std::uint64_t id : cancellations) {
            underway_ -= std::erase_if(waiting_, [id](const Request& request) { return request.id == id; });
            underway_ -= running_.remove_if([id](const Transfer& transfer) { return transfer.id() == id; });
        }
        return true;
    }

    bool MayStart(const std::string& server) const {
        if (std::ranges::count(running_, server, &Transfer::server) >= mostTransfersToAServer) return false;
        if (running_.size() + 1 < mostTransfers) return true;
        std::set<std::string> servers = {server};
        for (const Transfer& transfer : running_) servers.insert(transfer.server());
        return servers.size() >= fewestServersWhenFull;
    }

    void StartWaiting() {
        for (auto request = waiting_.begin(); request != waiting_.end() && running_.size() < mostTransfers;) {
            if (MayStart(request->server)) {
                running_.emplace_back(curl_, client_.get(), *request);
                request = waiting_.erase(request);
            } else {
                ++request;
            }
        }
    }

    /// The transfers that curl has ended, and those that have heard nothing for too long.
    void CollectEnded() {
        std::vector<Reply> replies;
        int left = 0;
        while (const CURLMsg* message = curl_.multiInfoRead(client_.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto transfer = std::ranges::find(running_, message->easy_handle, &Transfer::handle);
            replies.push_back({transfer->id(), transfer->Outcome(message->data.result)});
            running_.erase(transfer);
        }
        const Clock::time_point now = Clock::now();
        running_.remove_if([&](Transfer& transfer) {
            if (transfer.Listen(now) > now) return false;
            replies.push_back({transfer.id(), transfer.Silence()});
            return true;
        });
        const std::lock_guard lock(mutex_);
        std::ranges::move(replies, std::back_inserter(replies_));
        underway_ -= replies.size();  // only once their replies are there to take
    }

    /// Until the first quiet time of a transfer runs out, at most.
    int PollMs() {
        const Clock::time_point now = Clock::now();
        std::chrono::milliseconds wait(longestPollMs);
        for (Transfer& transfer : running_) {
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(transfer.Listen(now) - now));
        }
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    const Curl& curl_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> client_;
    std::mutex mutex_;  // guards what the two threads hand each other: the four below
    std::vector<Request> requests_;
    std::vector<std::uint64_t> cancellations_;
    std::vector<Reply> replies_;
    bool isClosing_ = false;
    std::atomic<std::size_t> underway_ = 0;
    std::deque<Request> waiting_;  // only the network thread touches these two
    std::list<Transfer> running_;
    std::thread thread_;
};

/// The frame loop's side of the downloads: it alone writes the answers' states, as their replies come in.
class Client {
public:
    Download Start(const std::string& address, DownloadLimits limits) {
        const Curl* curl = Curl::Open();
        if (!curl) return Download(std::make_shared<State>(Failed("There is no libcurl to download with")));
        if (!network_) network_ = std::make_unique<Network>(*curl);
        const auto state = std::make_shared<State>();
        waiting_.emplace(nextId_, state);
        network_->Ask({nextId_++, address, ServerIdentityOf(address), limits});
        return Download(state);
    }

    std::size_t Underway() const { return network_ ? network_->Underway() : 0; }

    void Poll() {
        if (!network_) return;
        std::vector<std::uint64_t> dropped;
        std::erase_if(waiting_, [&dropped](const auto& entry) {
            if (!entry.second.expired()) return false;
            dropped.push_back(entry.first);
            return true;
        });
        if (!dropped.empty()) network_->Cancel(dropped);
        for (Reply& reply : network_->TakeReplies()) {
            const auto entry = waiting_.find(reply.id);
            if (entry == waiting_.end()) continue;  // dropped since
            if (const std::shared_ptr<State> state = entry->second.lock()) *state = std::move(reply.state);
            waiting_.erase(entry);
        }
    }

private:
    std::map<std::uint64_t, std::weak_ptr<State>> waiting_;  // for their replies, by request
    std::uint64_t nextId_ = 0;
    std::unique_ptr<Network> network_;  // from the first download on; it ends with the run
};

State ReadPackaged(const std::filesystem::path& name) {
    const bool inside = name.is_relative() && std::ranges::count(name, "..") == 0;
    std::optional<std::string> bytes = inside ? ReadFile(AssetPath(name.string())) : std::nullopt;
    if (!bytes) return Refused("No packaged file is called " + name.string());
    return {.done = true, .body = std::move(*bytes)};
}

/// The outcome, if it takes no network to know it.
std::optional<State> AnswerAtOnce(const std::string& address) {
    if (address.starts_with(assetPrefix)) return ReadPackaged(address.substr(assetPrefix.size()));
    if (!IsWebAddress(address)) return Refused("Not a web address: " + address);
    if (IsPlaceholder(address)) return Refused("The address is not set up: " + address);
    if (!IsOnline()) return Failed("The device is offline");
    return std::nullopt;
}

}  // namespace

Download Fetch(const std::string& address, DownloadLimits limits) {
    if (auto answer = AnswerAtOnce(address)) return Download(std::make_shared<State>(std::move(*answer)));
    return RunState<Client>().Start(address, limits);
}

std::size_t DownloadsUnderway() {
    return RunState<Client>().Underway();
}

void desktop::PollDownloads() {
    RunState<Client>().Poll();
}

}  // namespace engine
