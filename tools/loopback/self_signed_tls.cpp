/*
 * Builds one TLS server context around a fresh key and a certificate signed with that key.
 * Handshakes then draw a session each from that shared context. The session goes once the
 * handshake ends, so no application data passes here.
 */
#include "tools/loopback/self_signed_tls.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>

#include <stdexcept>

namespace {

constexpr long lifetimeSeconds = 3600;

X509* CertificateFor(EVP_PKEY* key) {
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 v3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), lifetimeSeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

}  // namespace

SelfSignedTls::SelfSignedTls() : context_(SSL_CTX_new(TLS_server_method())) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = key ? CertificateFor(key) : nullptr;
    const bool isReady = certificate && SSL_CTX_use_certificate(context_, certificate) == 1 &&
                         SSL_CTX_use_PrivateKey(context_, key) == 1;
    // The context keeps its own references, so these are dropped on success and failure alike.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!isReady) {
        // A throwing constructor never reaches the destructor, so the context is freed here.
        SSL_CTX_free(context_);
        throw std::runtime_error("cannot make a self-signed certificate");
    }
}

SelfSignedTls::~SelfSignedTls() {
    SSL_CTX_free(context_);
}

void SelfSignedTls::ShakeHands(int socket, const std::function<bool(short events)>& await) const {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    SSL* session = SSL_new(context_);
    SSL_set_fd(session, socket);
    for (int result = SSL_accept(session); result != 1; result = SSL_accept(session)) {
        const int reason = SSL_get_error(session, result);
        // Zero covers every other outcome, such as a hang-up, where waiting would not help.
        const short events = reason == SSL_ERROR_WANT_READ ? POLLIN : reason == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0 || !await(events)) break;
    }
    // The socket stays open and non-blocking for the caller.
    SSL_free(session);
}
