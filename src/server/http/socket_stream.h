#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct ssl_st;

namespace server {

/// A certificate and its key, for HTTPS.
class TlsContext {
public:
    /// Throws std::runtime_error when they cannot be used.
    TlsContext(const std::filesystem::path& certificate, const std::filesystem::path& privateKey);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;

    ssl_ctx_st* Native() const { return context_; }

private:
    ssl_ctx_st* context_ = nullptr;
};

/// The bytes of one accepted, non-blocking connection, plain or through TLS. It closes the socket.
class SocketStream {
public:
    enum class Outcome { Progress, WouldBlock, Closed, Failed };

    /// `tls` null speaks plain; else the handshake happens within the first reads and writes.
    SocketStream(int socket, const TlsContext* tls);
    ~SocketStream();
    SocketStream(const SocketStream&) = delete;

    /// Appends up to `most` bytes that have arrived.
    Outcome Read(std::string& into, std::size_t most);
    /// Sends what it can of `bytes` past `written`, and moves `written` on.
    Outcome Write(std::string_view bytes, std::size_t& written);
    /// Tells the client that nothing more comes, while it may still send.
    void EndWriting();
    bool IsTls() const { return tls_ != nullptr; }

private:
    Outcome TlsOutcome(int result);

    int socket_;
    ssl_st* tls_ = nullptr;
};

}  // namespace server
