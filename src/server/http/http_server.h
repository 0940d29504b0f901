#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "wire/transport/address.h"

namespace server {

struct HttpRequest {
    std::string path;
    /// The `{name}` segments of the route, the query's fields, and those of a URL-encoded form; decoded, and as
    /// untrusted as the rest. The first of a name counts, in that order.
    std::map<std::string, std::string> fields;
    /// With lower-case names.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The client's IP address.
    std::string remoteAddress;

    /// Empty when it is absent.
    std::string Field(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string body = {};
    std::string contentType = "text/plain; charset=utf-8";
};

/// The HTTP port. Each web service adds its routes: `http.Get("/packages/{id}", handler)`. Handlers run on several
/// threads at once; one that throws answers 500.
///
/// One thread reads every request whole, within a deadline for its head and one for its body, before a worker sees
/// it; so clients that trickle bytes or idle hold no worker. A path that no route has answers 404, a route of another
/// method 405. Heads are bounded in size and in headers; a body is bounded by its route, and refused with 413 as
/// soon as its length says that it is too large. Each address may hold a few dozen connections. Refusals and limits
/// are logged once a minute for each address.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    static constexpr std::size_t kDefaultMaxBodyBytes = 64 * 1024;

    /// Binds the port, with TLS if a certificate is given. Throws std::runtime_error when it cannot.
    /// `perAddressLimits` false lets one address open every connection, for tests with many clients on loopback.
    HttpServer(const wire::Address& address, const std::filesystem::path& certificate,
               const std::filesystem::path& privateKey, bool perAddressLimits = true);
    /// Waits for the handlers that are running.
    ~HttpServer();

    void Get(std::string route, Handler handler);
    /// A larger body is refused with 413 and never held in memory.
    void Post(std::string route, Handler handler, std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    /// Begins answering. Routes may still be added.
    void Start();
    int Port() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> self_;
};

}  // namespace server
