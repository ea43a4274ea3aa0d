// A real HTTP server on 127.0.0.1, on a thread of its own. It takes one request at a time.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer();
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

    /// How many requests for the path have come in.
    int Requests(const std::string& path);

private:
    using Answer = std::function<void(int connection)>;

    std::string Route(const std::string& path, Answer answer);
    void Run();
    void Handle(int connection);
    /// Waits until there is something to read or to write, as `events` says. False if the server is closing.
    bool Await(int socket, short events) const;
    /// Empty once the client has hung up.
    std::string Receive(int connection) const;
    bool Send(int connection, std::string_view bytes) const;

    int listener_;
    int closing_;  // becomes readable when the server is to stop
    int port_ = 0;
    std::mutex mutex_;  // guards the two maps
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
    std::thread thread_;
};
