/*
 * Moves bytes between a non-blocking socket and the caller's strings, through OpenSSL when a
 * TlsContext is given and with recv and send otherwise. Both ways end in the same four outcomes,
 * so a caller can loop without knowing which one is in use. OpenSSL keeps its errors in a queue
 * for each thread, which streams on one thread share, so leftovers are cleared before they can
 * colour another stream's result.
 */
#include "server/http/socket_stream.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kReadPiece = 16 * 1024;

}  // namespace

TlsContext::TlsContext(const std::filesystem::path& certificate, const std::filesystem::path& privateKey)
    : context_(SSL_CTX_new(TLS_server_method())) {
    // Each step runs only if the one before it succeeded, so a null context goes no further, and
    // the key is compared with the certificate once both are loaded.
    const bool usable = context_ && SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION) == 1 &&
                        SSL_CTX_use_certificate_chain_file(context_, certificate.c_str()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(context_, privateKey.c_str(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(context_) == 1;
    ERR_clear_error();
    if (!usable) {
        // The destructor does not run when a constructor throws, so the context is freed here;
        // SSL_CTX_free accepts null.
        SSL_CTX_free(context_);
        throw std::runtime_error(fmt::format("Cannot use the certificate '{}' with the key '{}'.", certificate.string(),
                                             privateKey.string()));
    }
    // Partial writes let `Write` move on after a part of the bytes. The moving buffer lets a write
    // be retried from another address, as when the caller's string has grown in between.
    SSL_CTX_set_mode(context_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // TLS writes with write(2), which would stop the server on a client that left.
    std::signal(SIGPIPE, SIG_IGN);
}

TlsContext::~TlsContext() {
    SSL_CTX_free(context_);
}

SocketStream::SocketStream(int socket, const TlsContext* tls) : socket_(socket) {
    if (!tls) return;
    tls_ = SSL_new(tls->Native());
    if (tls_ && SSL_set_fd(tls_, socket) == 1) {
        SSL_set_accept_state(tls_);
    } else {
        // SSL_free accepts null, so this serves both failures. A null `tls_` means plain text from
        // here on, hence the shutdown of the connection.
        SSL_free(tls_);
        tls_ = nullptr;
        ::shutdown(socket_, SHUT_RDWR);
    }
}

SocketStream::~SocketStream() {
    if (tls_) {
        // Sends the close notice without waiting for the client's, and has to come while the
        // socket is still open.
        SSL_shutdown(tls_);
        SSL_free(tls_);
        ERR_clear_error();
    }
    ::close(socket_);
}

SocketStream::Outcome SocketStream::TlsOutcome(int result) {
    // Has to follow the failed call directly, on the same thread, because it looks at the error
    // queue that the next line empties.
    const int error = SSL_get_error(tls_, result);
    ERR_clear_error();
    switch (error) {
        case SSL_ERROR_WANT_READ:
        // A read may have to write and a write may have to read, during the handshake for
        // instance, so both mean trying again later.
        case SSL_ERROR_WANT_WRITE:
            return Outcome::WouldBlock;
        case SSL_ERROR_ZERO_RETURN:
            return Outcome::Closed;
        default:
            return Outcome::Failed;
    }
}

SocketStream::Outcome SocketStream::Read(std::string& into, std::size_t most) {
    const std::size_t size = into.size(), piece = std::min(most, kReadPiece);
    // A recv of no bytes would return 0, which reads as a closed connection below.
    if (piece == 0) return Outcome::WouldBlock;
    // Grows the string for the largest piece, then cuts it to what came: with 100 bytes held, room
    // for 50 and 20 received, it goes to 150 and then 120. A failure restores the old size.
    into.resize(size + piece);
    const long got = tls_ ? SSL_read(tls_, into.data() + size, static_cast<int>(piece))
                          : ::recv(socket_, into.data() + size, piece, 0);
    into.resize(size + static_cast<std::size_t>(std::max(got, 0L)));
    if (got > 0) return Outcome::Progress;
    if (tls_) return TlsOutcome(static_cast<int>(got));
    if (got == 0) return Outcome::Closed;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Outcome::WouldBlock : Outcome::Failed;
}

SocketStream::Outcome SocketStream::Write(std::string_view bytes, std::size_t& written) {
    // Nothing left to send counts as progress and touches neither the socket nor TLS.
    if (written >= bytes.size()) return Outcome::Progress;
    const std::size_t left = bytes.size() - written;
    const long sent =
        tls_ ? SSL_write(tls_, bytes.data() + written, static_cast<int>(std::min<std::size_t>(left, 1 << 20)))
             : ::send(socket_, bytes.data() + written, left, MSG_NOSIGNAL);
    if (sent > 0) {
        written += static_cast<std::size_t>(sent);
        return Outcome::Progress;
    }
    if (tls_) return TlsOutcome(static_cast<int>(sent));
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Outcome::WouldBlock : Outcome::Failed;
}

void SocketStream::EndWriting() {
    if (!tls_) ::shutdown(socket_, SHUT_WR);
}

}  // namespace server
