// The server's side of TLS with a certificate that it signed itself, for a host that no client trusts.
#pragma once

#include <functional>

struct ssl_ctx_st;

class SelfSignedTls {
public:
    /// Makes a key and a certificate for 127.0.0.1, valid for an hour.
    SelfSignedTls();
    ~SelfSignedTls();
    SelfSignedTls(const SelfSignedTls&) = delete;
    SelfSignedTls& operator=(const SelfSignedTls&) = delete;

    /// Shakes hands on the connection until the client has done or hung up; `await` waits for the socket to be ready
    /// for those poll events, and is false if the server is closing.
    void ShakeHands(int socket, const std::function<bool(short events)>& await) const;

private:
    ssl_ctx_st* context_;
};
