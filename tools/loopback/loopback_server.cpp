/*
 * Listens on a loopback port and answers each request with whatever was registered for its path.
 * One thread accepts connections and starts another for each, which reads the request, copies the
 * answer under the mutex and runs it with the mutex free. Every wait on a socket also watches an
 * event descriptor, so closing the server ends them all; held requests wait on a condition
 * variable instead and are woken through it. A second, smaller host fills its own queue with one
 * connection and accepts none.
 */
#include "tools/loopback/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/strings.h"
#include "tools/loopback/self_signed_tls.h"

namespace {

// Takes one header line without its line break. Since the connection closes after the answer, a
// body without a Content-Length ends where the connection does.
std::string Head(std::string_view status, std::string_view header) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n{}\r\n\r\n", status, header);
}

std::string Page(const std::string& body) {
    return Head("200 OK", fmt::format("Content-Length: {}", body.size())) + body;
}

/// A socket that listens on the host, at a port of the system's choosing, with room for that many connections not yet
/// taken; and the port.
std::pair<int, int> Listen(const std::string& host, int backlog) {
    setenv("no_proxy", "*", /*overwrite=*/1);  // whatever proxy the machine has, nothing goes to it
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 || (ntohl(address.sin_addr.s_addr) >> 24) != 127 ||
        bind(listener, general, size) || listen(listener, backlog) || getsockname(listener, general, &size)) {
        throw std::runtime_error("cannot listen on the loopback at " + host);
    }
    return {listener, ntohs(address.sin_port)};
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme, std::string host)
    : tls_(scheme == Scheme::untrustedHttps ? std::make_unique<SelfSignedTls>() : nullptr),
      host_(std::move(host)),
      closing_(eventfd(0, 0)) {
    std::tie(listener_, port_) = Listen(host_, SOMAXCONN);
    // Started last, because the thread uses the listener and the other members at once.
    thread_ = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // Nobody reads this event, so it stays readable and wakes every thread that polls, now or
    // later.
    eventfd_write(closing_, 1);
    {
        // Set under the mutex, so that a held request cannot miss it between checking the flags
        // and falling asleep.
        const std::lock_guard lock(mutex_);
        isClosing_ = true;
    }
    releasedOrClosing_.notify_all();
    // The accepting thread goes first. After that no connection is added, and the list can be
    // walked without the mutex, which the connection threads still need to finish.
    thread_.join();
    for (Connection& connection : connections_) connection.thread.join();
    close(listener_);
    close(closing_);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", tls_ ? "https" : "http", host_, port_, path);
}

std::string LoopbackServer::Serve(const std::string& path, const std::string& body) {
    return Route(path, [this, reply = Page(body)](int connection) { Send(connection, reply); });
}

std::string LoopbackServer::Redirect(const std::string& path, const std::string& target) {
    return Route(path, [this, target](int connection) { Send(connection, Head("302 Found", "Location: " + target)); });
}

std::string LoopbackServer::Stall(const std::string& path) {
    return Route(path, [this](int connection) { Receive(connection); });
}

std::string LoopbackServer::Flood(const std::string& path) {
    return Route(path, [this](int connection) {
        const std::string filler(1 << 16, 'x');
        // No length is declared, so the client cannot tell where the body ends. Sending fails once
        // the client has gone or the server is closing, and that ends the loop.
        bool heard = Send(connection, Head("200 OK", "Content-Type: text/plain"));
        while (heard) heard = Send(connection, filler);
    });
}

std::string LoopbackServer::Declare(const std::string& path, std::size_t bodyBytes) {
    return Route(path, [this, bodyBytes](int connection) {
        if (Send(connection, Head("200 OK", fmt::format("Content-Length: {}", bodyBytes)))) Receive(connection);
    });
}

std::string LoopbackServer::Hold(const std::string& path, const std::string& body) {
    return Route(path, [this, reply = Page(body)](int connection) {
        std::unique_lock lock(mutex_);
        releasedOrClosing_.wait(lock, [this] { return isReleased_ || isClosing_; });
        // Sending may wait on a slow client, and must not keep the mutex meanwhile. If the server
        // is closing, Send gives up before its first byte.
        lock.unlock();
        Send(connection, reply);
    });
}

void LoopbackServer::Release() {
    {
        const std::lock_guard lock(mutex_);
        // Never reset, so requests held after this are answered at once.
        isReleased_ = true;
    }
    releasedOrClosing_.notify_all();
}

int LoopbackServer::Requests(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return requests_[path];
}

int LoopbackServer::OpenConnections() {
    const std::lock_guard lock(mutex_);
    return openConnections_;
}

int LoopbackServer::MostOpenConnections() {
    const std::lock_guard lock(mutex_);
    return mostOpenConnections_;
}

int LoopbackServer::Handshakes() {
    const std::lock_guard lock(mutex_);
    return handshakes_;
}

std::string LoopbackServer::Route(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex_);
    // Replaces an earlier answer for the path. Requests that have already copied the old one
    // finish with it.
    answers_[path] = std::move(answer);
    return Address(path);
}

void LoopbackServer::Run() {
    while (Await(listener_, POLLIN)) {
        const int socket = accept(listener_, nullptr, nullptr);
        // A client may hang up before it is accepted; that must not stop the server.
        if (socket < 0) continue;
        // Takes the mutex itself, so it has to come before the lock below.
        JoinEnded();
        const std::lock_guard lock(mutex_);
        mostOpenConnections_ = std::max(mostOpenConnections_, ++openConnections_);
        Connection& connection = connections_.emplace_back();
        // The mutex is still held, so the new thread cannot mark its connection as over before the
        // thread is stored here to be joined. The reference stays good because a list does not
        // move its elements.
        connection.thread = std::thread(&LoopbackServer::Attend, this, std::ref(connection), socket);
    }
}

void LoopbackServer::Attend(Connection& connection, int socket) {
    if (!tls_) {
        Handle(socket);
    } else {
        std::unique_lock lock(mutex_);
        ++handshakes_;
        lock.unlock();
        tls_->ShakeHands(socket, [this, socket](short events) { return Await(socket, events); });
    }
    // Closed before it is counted out, so a count of zero means that the sockets are closed.
    close(socket);
    const std::lock_guard lock(mutex_);
    --openConnections_;
    connection.isOver = true;
}

void LoopbackServer::JoinEnded() {
    std::list<Connection> ended;
    std::unique_lock lock(mutex_);
    for (auto connection = connections_.begin(); connection != connections_.end();) {
        const auto next = std::next(connection);
        // Splicing moves the element itself, so the reference that its thread holds stays valid
        // until the join.
        if (connection->isOver) ended.splice(ended.end(), connections_, connection);
        connection = next;
    }
    lock.unlock();
    for (Connection& connection : ended) connection.thread.join();
}

void LoopbackServer::Handle(int connection) {
    std::string request;
    // A request may arrive in several pieces; it is complete when what has come so far ends in a
    // blank line.
    while (!request.ends_with("\r\n\r\n")) {
        const std::string more = Receive(connection);
        if (more.empty()) return;
        request += more;
    }
    // From "GET /list.txt HTTP/1.1" this takes "/list.txt".
    const std::string path(engine::Split(request, ' ').at(1));

    std::unique_lock lock(mutex_);
    ++requests_[path];
    // A copy, because the answer runs without the mutex: a held one locks it again, and others may
    // take long. An unknown path yields an empty function, and so the 404.
    const Answer answer = answers_[path];
    lock.unlock();

    if (answer) return answer(connection);
    Send(connection, Head("404 Not Found", "Content-Type: text/plain") + "There is no such page.");
}

bool LoopbackServer::Await(int socket, short events) const {
    pollfd watched[] = {{.fd = closing_, .events = POLLIN}, {.fd = socket, .events = events}};
    // Starts again when a signal interrupts the wait, which has no time limit. If both descriptors
    // are ready, closing wins.
    return TEMP_FAILURE_RETRY(poll(watched, std::size(watched), -1)) > 0 && watched[0].revents == 0;
}

std::string LoopbackServer::Receive(int connection) const {
    char bytes[4096];
    // Closing, a hang-up and an error all come out as an empty string.
    const ssize_t count = Await(connection, POLLIN) ? recv(connection, bytes, sizeof bytes, 0) : 0;
    return count > 0 ? std::string(bytes, count) : "";
}

bool LoopbackServer::Send(int connection, std::string_view bytes) const {
    while (!bytes.empty() && Await(connection, POLLOUT)) {
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and could
        // end the process. MSG_DONTWAIT sends only what fits, so that the next wait is in Await,
        // where closing is noticed.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0) return false;
        bytes.remove_prefix(count);
    }
    return bytes.empty();
}

UnacceptingHost::UnacceptingHost() : filler_(socket(AF_INET, SOCK_STREAM, 0)) {
    std::tie(listener_, port_) = Listen("127.0.0.1", 0);  // room for one, which the filler takes
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Succeeds though nobody accepts, since the system completes the connection while it sits in
    // the queue.
    if (connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address)) {
        throw std::runtime_error("cannot fill the queue of connections");
    }
}

UnacceptingHost::~UnacceptingHost() {
    close(filler_);
    close(listener_);
}

std::string UnacceptingHost::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}
