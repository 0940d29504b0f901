/*
 * Drives a running server over raw TCP sockets to check how its HTTP side treats slow, idle,
 * malformed and too many connections. The fixture starts a server on a temporary folder for each
 * test; the test opens clients from several 127.0.0.x addresses, writes request bytes by hand and
 * reads back a reply or a close. Several checks also measure time, so an answer or a close that
 * comes too late fails, as does a kept-alive connection closed too early. The address log at the
 * end is asked directly, without a server.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <list>

#include "server/address_log.h"
#include "server/server.h"
#include "tests/support/temporary_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A TCP client over loopback, from a loopback address of its own, so that one test can be several addresses.
class RawHttp {
public:
    // Binding before connecting fixes the address that the server sees as the peer; port 0 lets
    // the system pick a free local port.
    RawHttp(int port, const char* from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(from)}};
        sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
    }
    ~RawHttp() { close(socket_); }
    RawHttp(const RawHttp&) = delete;

    // Tests go on sending to connections that the server has closed. MSG_NOSIGNAL turns that into
    // a failed send, where a SIGPIPE would end the whole test program.
    void Send(std::string_view text) { ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }
    // Closes only the sending half, so the server reads an end of stream while the reply can still
    // be received.
    void EndSending() { shutdown(socket_, SHUT_WR); }

    /// What arrives within the time: up to the end of one whole reply, or until the server closes.
    std::string Receive(double seconds = 2) {
        const auto start = Clock::now();
        while (!HasWholeReply() && !closed_ && SecondsSince(start) < seconds) Read(seconds - SecondsSince(start));
        std::string reply = std::move(received_);
        // A moved-from string has no specified content, so it is emptied before the next reply is
        // collected in it.
        received_.clear();
        return reply;
    }

    /// Whether the server closes the connection within the time. What it sends meanwhile is dropped.
    bool IsClosedWithin(double seconds) {
        const auto start = Clock::now();
        while (!closed_ && SecondsSince(start) < seconds) Read(seconds - SecondsSince(start));
        received_.clear();
        return closed_;
    }

private:
    void Read(double seconds) {
        pollfd wanted{.fd = socket_, .events = POLLIN};
        // The added millisecond makes up for the cast rounding down: 0.0004 seconds left would
        // otherwise give a timeout of 0 and a busy loop.
        if (poll(&wanted, 1, static_cast<int>(seconds * 1000) + 1) <= 0) return;
        char buffer[16 * 1024];
        const long got = recv(socket_, buffer, sizeof buffer, 0);
        // Zero is an orderly close by the server and a negative result an error such as a reset;
        // both count as closed.
        if (got <= 0) {
            closed_ = true;
            return;
        }
        received_.append(buffer, static_cast<std::size_t>(got));
    }

    // A reply is whole when the blank line has come and Content-Length bytes after it: with the
    // blank line at 60 and a length of 5, that takes 60 + 4 + 5 = 69 bytes. Without that header,
    // find gives npos, which is never below `end`, so Receive goes on until the close or its time
    // limit.
    bool HasWholeReply() const {
        const std::size_t end = received_.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        const std::size_t length = received_.find("Content-Length: ");
        return length < end && received_.size() >= end + 4 + std::stoul(received_.substr(length + 16));
    }

    int socket_;
    std::string received_;
    bool closed_ = false;
};

int StatusOf(const std::string& reply) {
    // The status starts after the 9 characters of "HTTP/1.1 ". An empty or foreign reply gives 0,
    // which equals no expected status.
    return reply.starts_with("HTTP/1.1 ") ? std::atoi(reply.c_str() + 9) : 0;
}

const std::string kInit = "GET /accounts/kx_Init.php HTTP/1.1\r\nHost: korvane\r\n\r\n";

class HttpGuard : public testing::Test {
protected:
    explicit HttpGuard(bool perAddressLimits = true)
        : server({.dataFolder = folder.Path(), .perAddressLimits = perAddressLimits}) {}

    /// Asks from 127.0.0.1 and gives the reply and how long it took.
    std::pair<std::string, double> Ask(const std::string& request) {
        const auto start = Clock::now();
        RawHttp client(server.HttpPort());
        client.Send(request);
        std::string reply = client.Receive();
        return {std::move(reply), SecondsSince(start)};
    }

    // The folder must stay declared before the server, which is built from its path and has to be
    // gone before the folder is.
    support::TemporaryFolder folder;
    server::Server server;
};

TEST_F(HttpGuard, ClientsThatTrickleOrIdleHoldNoWorkerAndAreClosedByTheirDeadline) {
    // RawHttp can be neither copied nor moved, so it needs a container that builds elements in
    // place and leaves them there.
    std::list<RawHttp> trickling, idle;
    const char* const addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
    // Sixty clients over three addresses are 20 each, below the 32 that one address may hold, so
    // the deadline closes them and not the connection limit.
    for (int count = 0; count < 60; ++count) {
        RawHttp& client = trickling.emplace_back(server.HttpPort(), addresses[count % 3]);
        // Half of them send a whole head and then trickle the body.
        if (count % 2 == 0) client.Send("POST /accounts/kx_Login.php HTTP/1.1\r\nContent-Length: 900\r\n\r\n");
    }
    for (int count = 0; count < 20; ++count) idle.emplace_back(server.HttpPort(), "127.0.0.5");

    const auto start = Clock::now();
    double slowest = 0;
    // Each round adds one byte per client, some 22 in all, far from the 900 announced. The other
    // half never finishes even a request line.
    while (SecondsSince(start) < 11) {
        for (RawHttp& client : trickling) client.Send("X");
        for (const std::string& request : {kInit, std::string("GET /server.json HTTP/1.1\r\n\r\n")}) {
            const auto [reply, seconds] = Ask(request);
            EXPECT_EQ(StatusOf(reply), 200);
            slowest = std::max(slowest, seconds);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // Ask opens a new connection each time, so a worker kept busy by any of the 80 others would
    // show up as a delay here.
    EXPECT_LT(slowest, 0.5);
    for (RawHttp& client : trickling) EXPECT_TRUE(client.IsClosedWithin(0.5)) << "a byte a second keeps nothing";
    for (RawHttp& client : idle) EXPECT_TRUE(client.IsClosedWithin(0.5));
}

TEST_F(HttpGuard, AnIdleKeptAliveConnectionClosesSoon) {
    RawHttp client(server.HttpPort());
    client.Send(kInit);
    EXPECT_EQ(StatusOf(client.Receive()), 200);
    client.Send(kInit);
    EXPECT_EQ(StatusOf(client.Receive()), 200) << "it is kept alive for a while";
    const auto start = Clock::now();
    EXPECT_TRUE(client.IsClosedWithin(4));
    // The close must come between 1 and 4 seconds after the second reply: late enough to allow
    // reuse, early enough to free the connection.
    EXPECT_GT(SecondsSince(start), 1);
}

TEST_F(HttpGuard, RequestsOutsideTheRulesAreAnsweredAtOnce) {
    const std::string login = "POST /accounts/kx_Login.php HTTP/1.1\r\n";
    std::string manyHeaders = login, manyShortHeaders = login,
                hugeHeader = login + "X-Large: " + std::string(20'000, 'x') + "\r\n";
    for (int line = 0; line < 20'000; ++line) manyHeaders += "X-Line: 1\r\n";
    // These 100 lines are only 600 bytes, so it is their number that is refused; the single
    // 20,000-byte header is refused for its size.
    for (int line = 0; line < 100; ++line) manyShortHeaders += "A: 1\r\n";
    std::string tinyChunks = login + "Transfer-Encoding: chunked\r\n\r\n";
    // Each chunk carries one byte of data behind a 1000-byte extension: 100 bytes of body in about
    // 100 KB of traffic. No final chunk follows, so the 413 must come before the body ends.
    for (int chunk = 0; chunk < 100; ++chunk) tinyChunks += "1;" + std::string(1000, 'e') + "\r\nx\r\n";
    // Two equal Content-Length headers are refused just like contradictory framing. The length of
    // 99999999 must be refused from the head alone, as only 5 bytes of that body are sent. The
    // last case shows that well-formed chunks still pass.
    const std::pair<std::string, int> cases[] = {
        {manyHeaders + "\r\n", 431},
        {manyShortHeaders + "\r\n", 431},
        {hugeHeader + "\r\n", 431},
        {login + "Content-Length: 5\r\nContent-Length: 5\r\n\r\nname=", 400},
        {login + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {login + "Transfer-Encoding: gzip\r\n\r\n", 501},
        {tinyChunks, 413},
        {login + "Content-Length: 99999999\r\n\r\nname=", 413},
        {login + "Content-Length: -1\r\n\r\n", 400},
        {login + " Folded: header\r\n\r\n", 400},
        {"GET /accounts/kx_Init.php HTTP/2.0\r\n\r\n", 505},
        {"DELETE /accounts/kx_Init.php HTTP/1.1\r\n\r\n", 405},
        {"GET /nothing HTTP/1.1\r\n\r\n", 404},
        {"GET /" + std::string(2000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        {login + "Transfer-Encoding: chunked\r\n\r\n5\r\nname=\r\n0\r\n\r\n", 200},
    };
    for (const auto& [request, status] : cases) {
        const auto [reply, seconds] = Ask(request);
        EXPECT_EQ(StatusOf(reply), status) << request.substr(0, 80);
        // Receive gives up after 2 seconds, so a limit of 1 tells a prompt answer from one that
        // came only after waiting for more input.
        EXPECT_LT(seconds, 1) << request.substr(0, 80);
    }
    EXPECT_THAT(Ask("DELETE /accounts/kx_Init.php HTTP/1.1\r\n\r\n").first, testing::HasSubstr("Allow: GET, POST\r\n"));
}

TEST_F(HttpGuard, AClientThatClosedItsSideStillGetsItsAnswer) {
    RawHttp client(server.HttpPort());
    client.Send("POST /accounts/kx_Init.php HTTP/1.1\r\nContent-Length: 3\r\n\r\na=1");
    client.EndSending();
    const std::string reply = client.Receive();
    EXPECT_EQ(StatusOf(reply), 200);
    EXPECT_THAT(reply, testing::EndsWith("127.0.0.1|1.0"));
}

TEST_F(HttpGuard, AnAddressHoldsAFewDozenConnectionsAndOthersAreServed) {
    std::list<RawHttp> held;
    for (int count = 0; count < 32; ++count) held.emplace_back(server.HttpPort(), "127.0.0.2");
    // The 33rd connection still connects, as the constructor expects, and is closed only
    // afterwards.
    RawHttp& refused = held.emplace_back(server.HttpPort(), "127.0.0.2");
    EXPECT_TRUE(refused.IsClosedWithin(1));
    // The limit turns away the newcomer and leaves the older connections open.
    EXPECT_FALSE(held.front().IsClosedWithin(0.2));
    EXPECT_EQ(StatusOf(Ask(kInit).first), 200);
}

class HttpGuardWithoutAddressLimits : public HttpGuard {
protected:
    HttpGuardWithoutAddressLimits() : HttpGuard(false) {}
};

TEST_F(HttpGuardWithoutAddressLimits, OneAddressMayHoldMore) {
    std::list<RawHttp> held;
    // Forty is above the 32 at which the limited server starts refusing.
    for (int count = 0; count < 40; ++count) held.emplace_back(server.HttpPort(), "127.0.0.2");
    EXPECT_FALSE(held.back().IsClosedWithin(0.2));
}

TEST(AddressLog, WritesOnceAMinuteForEachAddressAndTopic) {
    server::AddressLog log;
    EXPECT_TRUE(log.ShouldWrite("10.0.0.1", "slow"));
    EXPECT_FALSE(log.ShouldWrite("10.0.0.1", "slow"));
    EXPECT_TRUE(log.ShouldWrite("10.0.0.1", "refusals"));
    EXPECT_TRUE(log.ShouldWrite("10.0.0.2", "slow"));
}

}  // namespace
