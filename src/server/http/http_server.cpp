#include "server/http/http_server.h"

#include <httplib.h>

#include <cstring>
#include <optional>
#include <shared_mutex>

#include "server/log.h"
#include "wire/form.h"

namespace server {
namespace {

constexpr std::size_t kMaxPathLength = 1024;
constexpr std::size_t kThreads = 8;
constexpr int kNotFound = 404, kTooLarge = 413, kUnsupportedType = 415, kInternalError = 500;

/// Takes the text up to the separator off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

/// The route's `{name}` segments, if the path fits it.
std::optional<std::map<std::string, std::string>> Match(std::string_view route, std::string_view path) {
    std::map<std::string, std::string> fields;
    while (!route.empty() || !path.empty()) {
        const std::string_view wanted = TakeUntil(route, '/'), given = TakeUntil(path, '/');
        if (wanted.starts_with('{') && !given.empty()) {
            fields.emplace(wanted.substr(1, wanted.size() - 2), given);
        } else if (wanted != given) {
            return std::nullopt;
        }
    }
    return fields;
}

std::unique_ptr<httplib::Server> MakeServer(const std::filesystem::path& certificate,
                                            const std::filesystem::path& key) {
    if (certificate.empty()) return std::make_unique<httplib::Server>();
    auto secure = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    if (!secure->is_valid()) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate '{}' with the key '{}'.", certificate.string(), key.string()));
    }
    return secure;
}

}  // namespace

std::string HttpRequest::Field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

class HttpServer::Implementation {
public:
    struct Route {
        std::string method, pattern;
        Handler handler;
        std::size_t maxBodyBytes = 0;
    };

    void Add(Route route) {
        const std::unique_lock lock(routesMutex_);
        routes_.push_back(std::move(route));
    }

    /// `readBody` is null for a request without one.
    void Answer(const httplib::Request& native, httplib::Response& response, const httplib::ContentReader* readBody) {
        HttpRequest request{.path = native.path, .remoteAddress = native.remote_addr};
        const std::optional<Route> route = Find(native, request.fields);
        const HttpReply reply = route ? Call(*route, native, request, readBody) : HttpReply{kNotFound};
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    std::unique_ptr<httplib::Server> server;
    int socket = -1;
    int port = 0;
    std::thread listener;

private:
    std::optional<Route> Find(const httplib::Request& native, std::map<std::string, std::string>& fields) {
        const std::shared_lock lock(routesMutex_);
        for (const Route& route : routes_) {
            auto segments = route.method == native.method ? Match(route.pattern, native.path) : std::nullopt;
            if (!segments || native.path.size() > kMaxPathLength) continue;
            fields = std::move(*segments);
            return route;
        }
        return std::nullopt;
    }

    static HttpReply Call(const Route& route, const httplib::Request& native, HttpRequest& request,
                          const httplib::ContentReader* readBody) {
        if (native.is_multipart_form_data()) return {kUnsupportedType};
        const auto append = [&](const char* data, std::size_t size) {
            if (request.body.size() + size > route.maxBodyBytes) return false;
            request.body.append(data, size);
            return true;
        };
        if (readBody && !(*readBody)(append)) return {kTooLarge};

        request.fields.insert(native.params.begin(), native.params.end());
        if (native.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            for (auto& field : wire::DecodeForm(request.body)) request.fields.insert(std::move(field));
        }
        for (const auto& [given, value] : native.headers) {
            std::string name = given;
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            request.headers.emplace(name, value);
        }
        try {
            return route.handler(request);
        } catch (const std::exception& error) {
            Log::Error("{} {} failed: {}", route.method, route.pattern, error.what());
            return {kInternalError};
        }
    }

    std::shared_mutex routesMutex_;
    std::vector<Route> routes_;
};

HttpServer::HttpServer(const wire::Address& address, const std::filesystem::path& certificate,
                       const std::filesystem::path& privateKey)
    : self_(std::make_unique<Implementation>()) {
    Implementation* self = self_.get();
    self->server = MakeServer(certificate, privateKey);
    httplib::Server& server = *self->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    // One request for each connection: an idle client holds no thread, and an unread body is never taken for a request.
    server.set_keep_alive_max_count(1);
    // The library's default would let a second server share the port.
    server.set_socket_options([self](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        self->socket = socket;
    });
    // Everything but a POST is answered before the library would read a body, which it does without a bound.
    server.set_pre_routing_handler([self](const httplib::Request& request, httplib::Response& response) {
        using Outcome = httplib::Server::HandlerResponse;
        if (request.method == "POST" && request.path.size() <= kMaxPathLength) return Outcome::Unhandled;
        self->Answer(request, response, nullptr);
        return Outcome::Handled;
    });
    server.Post("[\\s\\S]*",
                [self](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& readBody) { self->Answer(request, response, &readBody); });

    const std::string text = address.ToString();
    const std::string host = text.substr(0, text.find(':'));
    self->port = address.port == 0                         ? server.bind_to_any_port(host)
                 : server.bind_to_port(host, address.port) ? address.port
                                                           : -1;
    if (self->port < 0)
        throw std::runtime_error(fmt::format("Cannot listen on TCP {}: {}.", text, std::strerror(errno)));
    // The library's backlog of five would make a handful of players who arrive together wait for a second.
    listen(self->socket, SOMAXCONN);
}

HttpServer::~HttpServer() {
    if (!self_->listener.joinable()) {
        close(self_->socket);
        return;
    }
    self_->server->stop();
    self_->listener.join();
}

void HttpServer::Get(std::string route, Handler handler) {
    self_->Add({"GET", std::move(route), std::move(handler)});
}

void HttpServer::Post(std::string route, Handler handler, std::size_t maxBodyBytes) {
    self_->Add({"POST", std::move(route), std::move(handler), maxBodyBytes});
}

void HttpServer::Start() {
    self_->listener = std::thread([this] { self_->server->listen_after_bind(); });
    // A stop that came sooner would be lost.
    while (!self_->server->is_running()) std::this_thread::yield();
}

int HttpServer::Port() const {
    return self_->port;
}

}  // namespace server
