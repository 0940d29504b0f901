/*
 * Serves HTTP/1.x, over TLS if there is a certificate, with one loop thread and a fixed set of
 * workers. The loop owns the sockets and connections: it accepts, reads a request's head and body,
 * and queues the whole request as a Job. A worker runs the route's handler and puts the reply into
 * done_, then wakes the loop through an eventfd, and the loop writes the answer. The two sides
 * share only the routes, the two queues and the stop flag. Each connection moves through the
 * phases Head, Body, Working and Replying, then back to Head or on to Draining.
 */
#include "server/http/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

#include "base/log.h"
#include "server/address_log.h"
#include "server/http/guard.h"
#include "server/http/request_reader.h"
#include "server/http/socket_stream.h"
#include "wire/form.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Measured on the decoded path, without the query.
constexpr std::size_t kMaxPathLength = 1024;
// Every request is read whole by one thread before a worker sees it, so that a slow client holds no worker.
constexpr std::size_t kWorkers = 8;
// Once this many wait for a worker, further requests are answered with 503.
constexpr std::size_t kMostWaitingRequests = 256;
constexpr std::size_t kMostRequestsPerConnection = 100;
// Whole deadlines, however the bytes trickle in.
constexpr Clock::duration kFirstRequestTime = 10s, kIdleTime = 2s, kHeadTime = 10s, kBodyTime = 10s, kReplyTime = 10s,
                          kDrainTime = 1s;
// The slowest link that a body or a reply may take, beyond the times above.
constexpr std::size_t kSlowestBytesPerSecond = 16 * 1024;
constexpr std::size_t kMostDrainedBytes = 256 * 1024, kReadBytes = 16 * 1024;
// The longest sleep of the loop and the pause between two looks at the deadlines, so a deadline
// may be overrun by about this much.
constexpr Clock::duration kTick = 100ms;
constexpr int kOk = 200, kNotFound = 404, kWrongMethod = 405, kTooLarge = 413, kUriTooLong = 414,
              kUnsupportedType = 415, kInternalError = 500, kBusy = 503;

const char* ReasonOf(int status) {
    static const std::map<int, const char*> reasons = {{kOk, "OK"},
                                                       {400, "Bad Request"},
                                                       {kNotFound, "Not Found"},
                                                       {kWrongMethod, "Method Not Allowed"},
                                                       {kTooLarge, "Content Too Large"},
                                                       {kUriTooLong, "URI Too Long"},
                                                       {kUnsupportedType, "Unsupported Media Type"},
                                                       {431, "Request Header Fields Too Large"},
                                                       {kInternalError, "Internal Server Error"},
                                                       {501, "Not Implemented"},
                                                       {kBusy, "Service Unavailable"},
                                                       {505, "HTTP Version Not Supported"}};
    const auto found = reasons.find(status);
    return found == reasons.end() ? "Unknown" : found->second;
}

/// Takes the text up to the separator off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    // From "a/b" this takes "a" and leaves "b". Without a separator the whole rest is taken, and
    // the min below keeps the removal within the text.
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

/// The route's `{name}` segments, if the path fits it.
std::optional<std::map<std::string, std::string>> Match(std::string_view route, std::string_view path) {
    std::map<std::string, std::string> fields;
    while (!route.empty() || !path.empty()) {
        // Both are walked piece by piece: "/user/{id}" and "/user/7" compare "" and "user", then
        // store id = 7. An empty piece never fills a field, so "/user/" does not fit that route,
        // but it does fit "/user", since one slash at the end leaves nothing over.
        const std::string_view wanted = TakeUntil(route, '/'), given = TakeUntil(path, '/');
        if (wanted.starts_with('{') && !given.empty()) {
            fields.emplace(wanted.substr(1, wanted.size() - 2), given);
        } else if (wanted != given) {
            return std::nullopt;
        }
    }
    return fields;
}

Clock::duration TimeFor(Clock::duration base, std::size_t bytes) {
    // Whole seconds only: 1 MiB adds 64 seconds to the base, and less than 16 KiB adds none.
    return base + std::chrono::seconds(bytes / kSlowestBytesPerSecond);
}

std::string AddressOf(const sockaddr_in& peer) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return text;
}

}  // namespace

std::string HttpRequest::Field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

class HttpServer::Implementation {
public:
    // Copied into the connection and again into the job, so no one needs the routes' lock while a
    // request is served.
    struct Route {
        std::string method, pattern;
        Handler handler;
        // Zero, as Get leaves it, refuses any request that announces a body.
        std::size_t maxBodyBytes = 0;
    };

    Implementation(const wire::Address& address, const std::filesystem::path& certificate,
                   const std::filesystem::path& privateKey, bool perAddressLimits);
    ~Implementation();

    void Add(Route route) {
        // The loop reads the routes under a shared lock, so a route may be added while the server
        // runs.
        const std::unique_lock lock(routesMutex_);
        routes_.push_back(std::move(route));
    }
    void Start();
    int Port() const { return port_; }

private:
    // Only the loop reads or changes a phase, so it needs no lock.
    enum class Phase { Head, Body, Working, Replying, Draining };

    struct Connection {
        std::uint64_t id = 0;
        std::string address;
        std::unique_ptr<SocketStream> stream;
        Phase phase = Phase::Head;
        // Covers the whole of the present phase and is not extended when bytes arrive. It does not
        // count while a worker has the request.
        Clock::time_point deadline;
        // The input may already hold the start of the next request behind the current one.
        std::string input, output;
        std::size_t written = 0, drained = 0, served = 0;
        std::optional<RequestHead> head;
        BodyFraming framing;
        std::optional<Route> route;
        std::map<std::string, std::string> segments;
        // Tells whether bytes of a further request have come on a kept connection, which trades
        // the short idle time for the time of a head.
        bool closeAfterReply = false, startedNext = false;
    };

    // Holds all that a worker needs and names its connection by id, so that a worker never touches
    // a Connection.
    struct Job {
        std::uint64_t connection;
        Route route;
        HttpRequest request;
        std::string target;
    };
    struct Done {
        std::uint64_t connection;
        HttpReply reply;
    };

    void Loop();
    void Work();
    void Accept();
    void Pump(Connection& connection);
    /// Reads as much of the request as has arrived. The phase changes when it moved on.
    void Advance(Connection& connection);
    void AdvanceHead(Connection& connection);
    void Dispatch(Connection& connection, std::string body);
    void Refuse(Connection& connection, int status, std::string_view why);
    /// `close` closes the connection after it.
    void Reply(Connection& connection, const HttpReply& reply, bool close, std::string_view extraHeaders = {});
    void AfterReply(Connection& connection);
    void Close(std::uint64_t id);
    void TakeFinished();
    void CheckDeadlines();

    // Null for plain HTTP. The streams keep a pointer to it, so it must outlive the connections.
    std::unique_ptr<TlsContext> tls_;
    int listener_ = -1, poll_ = -1, wake_ = -1, port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread loop_;
    std::vector<std::thread> workers_;

    std::shared_mutex routesMutex_;
    std::vector<Route> routes_;

    // The loop's own.
    std::unordered_map<std::uint64_t, Connection> connections_;
    // Raised before use, so ids start at 1: in the poll, 0 stands for the listener and all ones
    // for the wake-up. Ids are not used again, so an old event cannot reach a newer connection.
    std::uint64_t lastId_ = 0;
    ConnectionGuard guard_;
    AddressLog log_;
    bool acceptPaused_ = false;
    Clock::time_point acceptAgainAt_;

    // Guards both queues, jobs_ on the way to the workers and done_ on the way back.
    std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
};

HttpServer::Implementation::Implementation(const wire::Address& address, const std::filesystem::path& certificate,
                                           const std::filesystem::path& privateKey, bool perAddressLimits)
    : guard_(perAddressLimits) {
    if (!certificate.empty()) tls_ = std::make_unique<TlsContext>(certificate, privateKey);
    // Non-blocking, because Accept calls on until nobody is waiting.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets a restarted server take its port again while old connections linger in the system.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in bound{
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(address.port)), .sin_addr = {address.host}};
    // With port 0 the system picks a free one, and getsockname writes it back into `bound` for
    // port_.
    socklen_t size = sizeof bound;
    // A backlog of a handful would make players who arrive together wait for a second.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0 ||
        listen(listener_, SOMAXCONN) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        // Read before the close below, which may change errno.
        const std::string why = std::strerror(errno);
        if (listener_ >= 0) close(listener_);
        throw std::runtime_error(fmt::format("Cannot listen on TCP {}: {}.", address.ToString(), why));
    }
    port_ = ntohs(bound.sin_port);
    poll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Level-triggered, unlike the connections, so clients still waiting are reported again.
    epoll_event listening{.events = EPOLLIN, .data = {.u64 = 0}};
    epoll_event waking{.events = EPOLLIN, .data = {.u64 = ~0ULL}};
    epoll_ctl(poll_, EPOLL_CTL_ADD, listener_, &listening);
    epoll_ctl(poll_, EPOLL_CTL_ADD, wake_, &waking);
}

HttpServer::Implementation::~Implementation() {
    {
        // Under the lock, or a worker between its look at the queue and its wait would sleep through the call.
        const std::lock_guard lock(jobsMutex_);
        // The loop tests this at each round and the workers at each wait. Jobs still queued are
        // dropped, but a handler that is running is waited for.
        stopping_ = true;
    }
    const std::uint64_t one = 1;
    // Ends the loop's epoll_wait at once instead of at the next tick.
    [[maybe_unused]] const auto ignored = write(wake_, &one, sizeof one);
    jobsReady_.notify_all();
    if (loop_.joinable()) loop_.join();
    for (std::thread& worker : workers_) worker.join();
    // Only after the loop has ended, as it alone may touch the connections until then. The
    // descriptors are closed last, since a worker writes to wake_ until it is joined.
    connections_.clear();
    close(listener_);
    close(poll_);
    close(wake_);
}

// To be called once. The port listens from the constructor on, so clients who come earlier wait in
// the backlog.
void HttpServer::Implementation::Start() {
    for (std::size_t count = 0; count < kWorkers; ++count) workers_.emplace_back([this] { Work(); });
    loop_ = std::thread([this] { Loop(); });
}

void HttpServer::Implementation::Loop() {
    epoll_event events[64];
    auto nextCheck = Clock::now() + kTick;
    while (!stopping_) {
        const int count = epoll_wait(poll_, events, std::size(events), static_cast<int>(kTick / 1ms));
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = events[index].data.u64;
            if (id == 0) {
                Accept();
            } else if (id == ~0ULL) {
                std::uint64_t ignored = 0;
                // Reading sets the counter back to zero, and it must happen before the queue is
                // taken: a reply finished in between then raises the counter again and is not
                // missed. Several wake-ups may melt into one, which is enough because TakeFinished
                // takes everything.
                [[maybe_unused]] const auto read = ::read(wake_, &ignored, sizeof ignored);
                TakeFinished();
            } else if (const auto found = connections_.find(id); found != connections_.end()) {
                Pump(found->second);
            }
        }
        // Tested by the clock and not by the timeout, or a steady flow of events would put the
        // deadlines off for good.
        if (Clock::now() >= nextCheck) {
            nextCheck = Clock::now() + kTick;
            CheckDeadlines();
        }
    }
}

void HttpServer::Implementation::Accept() {
    while (true) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        // The accepted socket does not inherit the listener's flags, so they are asked for again.
        const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of files: wait a moment rather than spin on a listener that stays readable.
                epoll_event none{.events = 0, .data = {.u64 = 0}};
                epoll_ctl(poll_, EPOLL_CTL_MOD, listener_, &none);
                // CheckDeadlines turns the listener on again once the tick is over.
                acceptPaused_ = true;
                acceptAgainAt_ = Clock::now() + kTick;
                log_.Warning("", "files", "HTTP: out of open files with {} connections", guard_.Count());
            }
            // Usually nobody is waiting any more.
            return;
        }
        const std::string address = AddressOf(peer);
        // From here on the connection is counted, and Close gives its place back.
        if (!guard_.Admit(address)) {
            close(socket);
            log_.Warning(address, "connections", "HTTP: refused a connection from {}: too many connections", address);
            continue;
        }
        const int yes = 1;
        // Sends small replies at once instead of holding them back to fill a packet.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const std::uint64_t id = ++lastId_;
        // References into an unordered_map survive later inserts, so this one stays good until the
        // connection is erased.
        Connection& connection = connections_[id];
        connection.id = id;
        connection.address = address;
        connection.stream = std::make_unique<SocketStream>(socket, tls_.get());
        connection.deadline = Clock::now() + kFirstRequestTime;
        // Registered once for both directions and never changed, which is why Pump has to go on
        // until the socket would block.
        epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET, .data = {.u64 = id}};
        epoll_ctl(poll_, EPOLL_CTL_ADD, socket, &event);
        Pump(connection);
    }
}

// Edge-triggered: each call goes on until the socket would block, or the connection waits for a worker.
void HttpServer::Implementation::Pump(Connection& connection) {
    using Outcome = SocketStream::Outcome;
    while (true) {
        switch (connection.phase) {
            case Phase::Working:
                // Events that arrive now are passed over. TakeFinished pumps again with the reply,
                // which makes up for them.
                return;
            case Phase::Replying: {
                const Outcome outcome = connection.stream->Write(connection.output, connection.written);
                if (outcome == Outcome::WouldBlock) return;
                if (outcome != Outcome::Progress) return Close(connection.id);
                if (connection.written == connection.output.size()) AfterReply(connection);
                if (!connections_.contains(connection.id)) return;
                break;
            }
            case Phase::Draining: {
                std::string discarded;
                const Outcome outcome = connection.stream->Read(discarded, kMostDrainedBytes);
                // Drained bytes are only counted. The client's end, too many bytes or the drain
                // deadline closes the connection.
                connection.drained += discarded.size();
                if (outcome == Outcome::WouldBlock) return;
                if (outcome != Outcome::Progress || connection.drained > kMostDrainedBytes) return Close(connection.id);
                break;
            }
            case Phase::Head:
            case Phase::Body: {
                const Phase phase = connection.phase;
                // What is already in the input is tried before the socket is read, since a client
                // may send its next request without waiting. If the phase changed, the loop turns
                // to the new one at once.
                Advance(connection);
                if (connection.phase != phase) break;
                const std::size_t before = connection.input.size();
                const Outcome outcome = connection.stream->Read(connection.input, kReadBytes);
                if (outcome == Outcome::WouldBlock) return;
                // A client that closed its side with a request half sent can have no answer.
                if (outcome != Outcome::Progress) return Close(connection.id);
                // The first bytes of a further request end the idle time and start that of a head.
                // The first request of a connection keeps the deadline that Accept gave it.
                if (before == 0 && connection.served > 0 && !connection.startedNext) {
                    connection.startedNext = true;
                    connection.deadline = Clock::now() + kHeadTime;
                }
                break;
            }
        }
    }
}

void HttpServer::Implementation::Advance(Connection& connection) {
    if (connection.phase == Phase::Head) return AdvanceHead(connection);
    // The head stays in the input until the body is complete, so the body begins behind it.
    const std::string_view bytes = std::string_view(connection.input).substr(connection.head->bytes);
    auto body = ReadBody(bytes, connection.framing, connection.route->maxBodyBytes);
    if (body.refusal) return Refuse(connection, body.refusal, "its body");
    if (body.NeedsMore()) return;
    // Removes exactly this request and leaves what follows for the next round.
    connection.input.erase(0, connection.head->bytes + body.done->bytes);
    Dispatch(connection, std::move(body.done->content));
}

// A request that cannot be served is answered as soon as its head shows it, before its body is read.
void HttpServer::Implementation::AdvanceHead(Connection& connection) {
    auto head = ReadHead(connection.input);
    if (head.refusal) return Refuse(connection, head.refusal, "its head");
    if (head.NeedsMore()) return;
    // Kept in the connection, because the body may come much later and Dispatch needs the head
    // again.
    connection.head = std::move(head.done);
    const RequestHead& request = *connection.head;
    const auto framing = FramingOf(request);
    if (framing.refusal) return Refuse(connection, framing.refusal, "the length of its body");
    connection.framing = *framing.done;
    // The query is cut off before decoding, so a '?' that appears only through decoding remains
    // part of the path.
    const std::string path = DecodePath(request.target.substr(0, request.target.find('?')));
    if (path.size() > kMaxPathLength) return Refuse(connection, kUriTooLong, "its path");
    std::string allowed;
    {
        const std::shared_lock lock(routesMutex_);
        // The first route added that fits both path and method wins. Routes that fit only the path
        // are gathered for the Allow header, each method once, as in "GET, POST".
        for (const Route& route : routes_) {
            auto segments = Match(route.pattern, path);
            if (!segments) continue;
            if (route.method != request.method) {
                if (allowed.find(route.method) == std::string::npos)
                    allowed += (allowed.empty() ? "" : ", ") + route.method;
                continue;
            }
            // A copy, because a later Add may move the routes to other memory.
            connection.route = route;
            connection.segments = std::move(*segments);
            break;
        }
    }
    if (!connection.route) {
        const bool wrongMethod = !allowed.empty();
        // Answers 405 if the path exists for another method and 404 if it does not exist at all.
        // The body has not been read, so the connection cannot be used further.
        return Reply(connection, {wrongMethod ? kWrongMethod : kNotFound}, true,
                     wrongMethod ? "Allow: " + allowed + "\r\n" : "");
    }
    // A length that says too much is refused before any of the body is waited for.
    if (connection.framing.kind == BodyFraming::Length && connection.framing.length > connection.route->maxBodyBytes)
        return Refuse(connection, kTooLarge, "its length");
    // Requests without a body pass through this phase too, as only its branch in Advance leads to
    // Dispatch.
    connection.phase = Phase::Body;
    // A chunked body does not tell its length, so it gets the time for the largest one that the
    // route takes. An announced 160 KiB adds 10 seconds to the 10 of kBodyTime.
    const std::size_t expected = connection.framing.kind == BodyFraming::Length    ? connection.framing.length
                                 : connection.framing.kind == BodyFraming::Chunked ? connection.route->maxBodyBytes
                                                                                   : 0;
    connection.deadline = Clock::now() + TimeFor(kBodyTime, expected);
    // A client that asks first sends its body once told to.
    if (expected > 0 && request.Header("expect") == "100-continue") {
        std::size_t written = 0;
        connection.stream->Write("HTTP/1.1 100 Continue\r\n\r\n", written);
    }
}

void HttpServer::Implementation::Dispatch(Connection& connection, std::string body) {
    const RequestHead& head = *connection.head;
    // The fields start with the route's segments; the worker adds those of the query and the form.
    HttpRequest request{.path = DecodePath(head.target.substr(0, head.target.find('?'))),
                        .fields = std::move(connection.segments),
                        .body = std::move(body),
                        .remoteAddress = connection.address};
    for (const auto& [name, value] : head.headers) request.headers.emplace(name, value);
    const std::string connectionHeader = head.Header("connection");
    // HTTP/1.0 closes unless the client asks to keep the connection, and later versions keep it
    // unless he asks to close.
    connection.closeAfterReply = head.isHttp10 ? connectionHeader != "keep-alive" : connectionHeader == "close";
    connection.phase = Phase::Working;
    {
        const std::lock_guard lock(jobsMutex_);
        if (jobs_.size() < kMostWaitingRequests) {
            // The request is moved only when there is room, and the route is copied for the
            // worker.
            jobs_.push_back({connection.id, *connection.route, std::move(request), head.target});
            jobsReady_.notify_one();
            return;
        }
    }
    log_.Warning(connection.address, "busy", "HTTP: too busy for a request from {}", connection.address);
    // Leaves the Working phase again, so the Pump that led here goes on and sends the 503.
    Reply(connection, {kBusy}, true);
}

void HttpServer::Implementation::Work() {
    while (true) {
        std::unique_lock lock(jobsMutex_);
        jobsReady_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Stopping comes before any jobs that still wait.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The handler runs without the lock, so up to eight run at once and must protect whatever
        // they share.
        lock.unlock();

        HttpReply reply;
        HttpRequest& request = job.request;
        if (const std::size_t query = job.target.find('?'); query != std::string::npos) {
            // An insert does not replace a field that exists, so a route's segment wins over the
            // query and the query over the form: for "/user/{id}", the target "/user/7?id=9"
            // leaves id at 7.
            for (auto& field : wire::DecodeForm(std::string_view(job.target).substr(query + 1)))
                request.fields.insert(std::move(field));
        }
        const auto type = request.headers.find("content-type");
        const std::string contentType = type == request.headers.end() ? "" : type->second;
        if (contentType.starts_with("application/x-www-form-urlencoded")) {
            for (auto& field : wire::DecodeForm(request.body)) request.fields.insert(std::move(field));
        }
        if (contentType.starts_with("multipart/form-data")) {
            reply = {kUnsupportedType};
        } else {
            // A failing handler costs one request and not the worker. Only a std::exception is
            // caught: a handler has to catch anything else itself, such as a Refusal, because
            // leaving the thread with it would end the process.
            try {
                reply = job.route.handler(request);
            } catch (const std::exception& error) {
                base::ServerLog::Error("{} {} failed: {}", job.route.method, job.route.pattern, error.what());
                reply = {kInternalError};
            }
        }
        lock.lock();
        // Queued before the wake-up is written, so that the loop finds the reply when it looks.
        done_.push_back({job.connection, std::move(reply)});
        lock.unlock();
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    }
}

void HttpServer::Implementation::TakeFinished() {
    std::vector<Done> finished;
    {
        const std::lock_guard lock(jobsMutex_);
        // The swap keeps the lock short; the replies are written without it.
        finished.swap(done_);
    }
    for (Done& done : finished) {
        const auto found = connections_.find(done.connection);
        if (found == connections_.end()) continue;
        Connection& connection = found->second;
        // `served` does not count this reply yet, so at 99 the hundredth is sent and the
        // connection closes after it.
        Reply(connection, done.reply,
              connection.closeAfterReply || connection.served + 1 >= kMostRequestsPerConnection);
        // The socket may have been writable all along and then raises no new event, so the writing
        // is started here.
        if (connections_.contains(done.connection)) Pump(connection);
    }
}

void HttpServer::Implementation::Refuse(Connection& connection, int status, std::string_view why) {
    log_.Warning(connection.address, "refusals", "HTTP: refused a request from {} for {}: {} {}", connection.address,
                 why, status, ReasonOf(status));
    // Closes every time: after a refused head or body, nobody can tell where the next request
    // would begin.
    Reply(connection, {status}, true);
}

void HttpServer::Implementation::Reply(Connection& connection, const HttpReply& reply, bool close,
                                       std::string_view extraHeaders) {
    connection.closeAfterReply = close;
    // Only prepares the bytes; Pump sends them. Each extra header must bring its own line end,
    // since the blank line that closes the head follows directly.
    connection.output = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n{}\r\n", reply.status,
        ReasonOf(reply.status), reply.contentType, reply.body.size(), close ? "close" : "keep-alive", extraHeaders);
    connection.output += reply.body;
    connection.written = 0;
    connection.phase = Phase::Replying;
    // Counted on the whole output, so a large reply gets more time.
    connection.deadline = Clock::now() + TimeFor(kReplyTime, connection.output.size());
}

void HttpServer::Implementation::AfterReply(Connection& connection) {
    connection.output.clear();
    connection.head.reset();
    // AdvanceHead takes a route that is set for a match, so one left over would answer the next
    // request even for an unknown path.
    connection.route.reset();
    connection.segments.clear();
    ++connection.served;
    if (connection.closeAfterReply) {
        // Whatever the client still sends is read a moment longer, so that its end does not reset the answer away.
        connection.stream->EndWriting();
        if (connection.stream->IsTls()) return Close(connection.id);
        connection.phase = Phase::Draining;
        connection.deadline = Clock::now() + kDrainTime;
        return;
    }
    connection.phase = Phase::Head;
    // If the client has already sent more, the next request counts as begun and gets the 10
    // seconds of a head instead of the 2 of an idle connection.
    connection.startedNext = !connection.input.empty();
    connection.deadline = Clock::now() + (connection.startedNext ? kHeadTime : kIdleTime);
}

void HttpServer::Implementation::Close(std::uint64_t id) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    // A closed descriptor leaves the poll by itself.
    guard_.Leave(found->second.address);
    // Ends every reference to the connection and closes its socket. The guard reads the address
    // from it, so that comes first.
    connections_.erase(found);
}

void HttpServer::Implementation::CheckDeadlines() {
    const auto now = Clock::now();
    if (acceptPaused_ && now >= acceptAgainAt_) {
        acceptPaused_ = false;
        // The listener is level-triggered, so clients who waited through the pause are reported at
        // once.
        epoll_event listening{.events = EPOLLIN, .data = {.u64 = 0}};
        epoll_ctl(poll_, EPOLL_CTL_MOD, listener_, &listening);
    }
    // Gathered first, because Close erases from the map that the loop walks.
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : connections_) {
        // A handler may take as long as it needs; the reply sets a new deadline.
        if (connection.phase != Phase::Working && now >= connection.deadline) late.push_back(id);
    }
    for (const std::uint64_t id : late) {
        const Connection& connection = connections_.at(id);
        // A kept connection that runs out with nothing sent is ordinary and not worth a warning,
        // and neither is the end of draining.
        const bool idle = connection.phase == Phase::Head && connection.input.empty();
        if (!idle && connection.phase != Phase::Draining) {
            log_.Warning(connection.address, "slow", "HTTP: closed a connection from {} that was too slow",
                         connection.address);
        }
        Close(id);
    }
}

HttpServer::HttpServer(const wire::Address& address, const std::filesystem::path& certificate,
                       const std::filesystem::path& privateKey, bool perAddressLimits)
    : self_(std::make_unique<Implementation>(address, certificate, privateKey, perAddressLimits)) {}

// Defined here, where Implementation is complete, as the unique_ptr needs that to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::Get(std::string route, Handler handler) {
    self_->Add({"GET", std::move(route), std::move(handler)});
}

void HttpServer::Post(std::string route, Handler handler, std::size_t maxBodyBytes) {
    // The limit applies to the announced length in AdvanceHead and again to the body as it is
    // read.
    self_->Add({"POST", std::move(route), std::move(handler), maxBodyBytes});
}

void HttpServer::Start() {
    self_->Start();
}

int HttpServer::Port() const {
    // Known from the constructor on, even before Start.
    return self_->Port();
}

}  // namespace server
