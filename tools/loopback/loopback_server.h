// A real HTTP server on the loopback, on threads of its own: it answers each connection on a thread of its own, so
// several requests at once. And a host there that takes no connection.
#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class SelfSignedTls;

class LoopbackServer {
public:
    enum class Scheme { http, untrustedHttps };

    /// With `untrustedHttps` it is an HTTPS host whose self-signed certificate no client trusts: it shakes hands, and
    /// the client hangs up before it asks for anything. It listens on `host`, an IPv4 address in 127.0.0.0/8.
    explicit LoopbackServer(Scheme scheme = Scheme::http, std::string host = "127.0.0.1");
    ~LoopbackServer();

    /// The address of a path such as "/list.txt". It answers 404 until one of the calls below gives it an answer.
    std::string Address(const std::string& path) const;

    // Each returns the path's address.
    std::string Serve(const std::string& path, const std::string& body);
    std::string Redirect(const std::string& path, const std::string& target);
    /// Says nothing until the client hangs up.
    std::string Stall(const std::string& path);
    /// Sends a body without end.
    std::string Flood(const std::string& path);
    /// Says that a body of that many bytes follows, and then stalls.
    std::string Declare(const std::string& path, std::size_t bodyBytes);
    /// Serves the body once `Release` has been called; until then it holds the request.
    std::string Hold(const std::string& path, const std::string& body);
    void Release();

    /// How many requests for the path have come in.
    int Requests(const std::string& path);
    /// How many connections are open now, and how many were open at once at most.
    int OpenConnections();
    int MostOpenConnections();
    /// How many clients began to shake hands with an HTTPS host.
    int Handshakes();

private:
    using Answer = std::function<void(int connection)>;
    struct Connection {
        std::thread thread;
        bool isOver = false;
    };

    std::string Route(const std::string& path, Answer answer);
    void Run();
    /// On the connection's own thread.
    void Attend(Connection& connection, int socket);
    void Handle(int connection);
    /// Joins the threads of the connections that are over.
    void JoinEnded();
    /// Waits until there is something to read or to write, as `events` says. False if the server is closing.
    bool Await(int socket, short events) const;
    /// Empty once the client has hung up.
    std::string Receive(int connection) const;
    bool Send(int connection, std::string_view bytes) const;

    std::unique_ptr<SelfSignedTls> tls_;  // only for HTTPS
    std::string host_;
    int listener_;
    int closing_;  // becomes readable when the server is to stop
    int port_ = 0;
    std::mutex mutex_;  // guards everything below it
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
    std::list<Connection> connections_;
    int openConnections_ = 0, mostOpenConnections_ = 0, handshakes_ = 0;
    bool isReleased_ = false, isClosing_ = false;
    std::condition_variable releasedOrClosing_;
    std::thread thread_;
};

/// A host on 127.0.0.1 whose listening socket takes no connection: its queue of connections is full and never
/// read, so a client's connect waits for as long as the client lets it.
class UnacceptingHost {
public:
    UnacceptingHost();
    ~UnacceptingHost();
    UnacceptingHost(const UnacceptingHost&) = delete;
    UnacceptingHost& operator=(const UnacceptingHost&) = delete;

    std::string Address(const std::string& path) const;

private:
    int listener_;
    int filler_;  // the one connection that its queue holds
    int port_ = 0;
};
