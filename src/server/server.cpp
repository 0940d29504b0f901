/*
 * Puts the server together from its UDP host, gateway, HTTP server and optional services, and
 * drives the UDP side. The constructor opens the ports, settles the addresses to publish, connects
 * the services to the gateway and starts HTTP last. After that `Poll` does one round for rooms and
 * chat, and `Run` repeats it, pausing between rounds according to the number of connections. An
 * optional lossy link sits in front of the UDP host and then owns the port that players use.
 */
#include "server/server.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "server/accounts/account_service.h"
#include "server/gateway.h"
#include "server/http/http_server.h"
#include "server/sharing/package_service.h"

namespace server {
namespace {

using Seconds = std::chrono::duration<double>;

/// How long an idle server sleeps between looks at its timers.
constexpr double kIdleWaitSeconds = 0.05;
// Shorter with a link, because the wait watches the UDP host's own port while players' datagrams
// arrive at the link's.
constexpr double kLinkWaitSeconds = 0.002;
// Most of a relay's work is the system call for each datagram. A busy server therefore lets messages gather for a
// moment, so that several share one; with few players it answers at once.
constexpr double kGatherSecondsPerConnection = 10e-6;
// Reached at 1000 connections, as 1000 times 10 microseconds is 0.01 seconds.
constexpr double kMaxGatherSeconds = 0.01;

wire::Address Resolve(const std::string& host, int port) {
    const auto address = wire::Address::Resolve(host, port);
    if (!address) throw std::runtime_error(fmt::format("Cannot listen on {}:{}: no such address.", host, port));
    return *address;
}

/// Runs something that binds the address and names that address in its failure.
auto Binding(const wire::Address& address, auto bind) {
    try {
        return bind();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on UDP {}: {}.", address.ToString(), error.what()));
    }
}

wire::UdpHost OpenUdpPort(const ServerOptions& options) {
    // With a link the host takes any free loopback port and leaves the public address to the link,
    // which the constructor of `Server` opens there.
    const wire::Address address = options.link ? wire::Address::Loopback(0) : Resolve(options.listen, options.udpPort);
    // Behind the link every player comes from the link's own address.
    const bool limitPerAddress = options.perAddressLimits && !options.link;
    return Binding(address, [&] { return wire::UdpHost::Listen(address, limitPerAddress); });
}

std::set<std::string> ServedRegions(const ServerOptions& options) {
    std::set<std::string> names;
    for (const auto& [name, endpoint] : options.regions) names.insert(name);
    return names;
}

}  // namespace

std::map<std::string, wire::ServerInfo::Endpoint> DefaultRegions() {
    std::map<std::string, wire::ServerInfo::Endpoint> regions;
    for (const char* name :
         {"cae", "us", "usw", "ussc", "eu", "tr", "asia", "jp", "au", "sa", "kr", "in", "ru", "rue", "za"}) {
        regions[name] = {};
    }
    return regions;
}

// Members are built in the order of their declaration and destroyed in reverse. `options` is first
// because the initialisers after it read it, `given` having been moved from; `udp` precedes
// `gateway`, which is handed it.
struct Server::Parts {
    explicit Parts(ServerOptions given)
        : options(std::move(given)),
          udp(OpenUdpPort(options)),
          gateway(udp, ServedRegions(options)),
          http(Resolve(options.listen, options.httpPort), options.certificate, options.privateKey,
               options.perAddressLimits) {}

    ServerOptions options;
    wire::UdpHost udp;
    std::unique_ptr<wire::LossyLink> link;
    Gateway gateway;
    // Web services go here, above `http`: its threads call into them, so it must stop first.
    std::optional<AccountService> accounts;
    std::optional<PackageService> packages;
    HttpServer http;
};

Server::Server(ServerOptions given) : parts_(std::make_unique<Parts>(std::move(given))) {
    const ServerOptions& options = parts_->options;
    // The link forwards to the port that the host really got, so it can be made only once the host
    // is open.
    if (options.link) {
        const wire::Address front = Resolve(options.listen, options.udpPort);
        parts_->link = Binding(front, [&] {
            return std::make_unique<wire::LossyLink>(front, wire::Address::Loopback(parts_->udp.Port()), *options.link);
        });
    }

    // `UdpPort` answers with the link's port if there is one, so this has to come after the link
    // is made.
    wire::ServerInfo info{.gameVersion = options.gameVersion,
                          .defaultRegion = options.defaultRegion,
                          .regions = options.regions,
                          .chat = {.port = UdpPort()}};
    // Port 0 marks a region served here and is replaced by the real port; a region with a port of
    // its own is left alone.
    for (auto& [name, endpoint] : info.regions) {
        if (endpoint.port == 0) endpoint.port = UdpPort();
    }
    if (!options.dataFolder.empty()) {
        const std::string publicUrl = options.publicUrl.empty() ? Url() : options.publicUrl;
        parts_->accounts
            .emplace(
                options.dataFolder, options.gameVersion, publicUrl, options.mail,
                AccountOptions{.perAddressLimits = options.perAddressLimits, .startingCoins = options.startingCoins})
            .AddRoutes(parts_->http);
        parts_->packages.emplace(options.dataFolder).AddRoutes(parts_->http);
        info.publicKey = parts_->accounts->PublicKey();
    }
    // A lookup given in the options wins over the account service. With neither, none is set.
    if (options.sessions) {
        parts_->gateway.SetSessionLookup(options.sessions);
    } else if (parts_->accounts) {
        // The lambda holds a reference, so the account service must not be emplaced again while
        // the server runs.
        parts_->gateway.SetSessionLookup(
            [&accounts = *parts_->accounts](std::string_view proof, const std::string& address) {
                return accounts.AccountOfSession(proof, address);
            });
    }
    if (parts_->accounts) {
        parts_->gateway.SetBanLookup(
            [&accounts = *parts_->accounts](const std::string& address) { return accounts.IsBannedAddress(address); });
    }
    // The JSON is made once and copied into the handler, so ports, regions and public key must be
    // final by now; later changes to `info` would not show.
    parts_->http.Get(std::string(wire::kServerInfoPath), [json = info.ToJson()](const HttpRequest&) {
        return HttpReply{.body = json, .contentType = "application/json"};
    });
    // Last, because requests may arrive on other threads at once and need the routes and services
    // in place.
    parts_->http.Start();
}

// Defined here, where `Parts` is complete, as the unique_ptr needs to delete it.
Server::~Server() = default;

void Server::Poll(double now) {
    // Polled before the gateway to bring in what players sent, and again after it so that fresh
    // answers need not wait for the next round.
    if (parts_->link) parts_->link->Poll(now);
    parts_->gateway.Poll(now);
    if (parts_->link) parts_->link->Poll(now);
}

void Server::Run(const std::function<bool()>& keepRunning) {
    while (keepRunning()) {
        const auto start = std::chrono::steady_clock::now();
        // The steady clock does not jump when the machine's time is set, so the timers compare
        // times that only move forward.
        Poll(Seconds(start.time_since_epoch()).count());
        const double gather = kGatherSecondsPerConnection * static_cast<double>(ConnectionCount());
        // Counted from the start of the round, so polling time is part of it: 200 connections give
        // 2 ms, and after a poll of 1.5 ms only 0.5 ms is slept.
        std::this_thread::sleep_until(start + Seconds(std::min(gather, kMaxGatherSeconds)));
        parts_->udp.WaitForTraffic(parts_->link ? kLinkWaitSeconds : kIdleWaitSeconds);
    }
}

std::string Server::Url() const {
    const ServerOptions& options = parts_->options;
    return fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                       options.listen == "0.0.0.0" ? "127.0.0.1" : options.listen, HttpPort());
}

int Server::HttpPort() const {
    return parts_->http.Port();
}

int Server::UdpPort() const {
    return parts_->link ? parts_->link->Port() : parts_->udp.Port();
}

std::size_t Server::ConnectionCount() const {
    return parts_->gateway.SessionCount();
}

AccountService& Server::Accounts() {
    // Throws std::bad_optional_access when there is no data folder, as the service was then not
    // created.
    return parts_->accounts.value();
}

PackageService& Server::Packages() {
    return parts_->packages.value();
}

HttpServer& Server::Http() {
    return parts_->http;
}

}  // namespace server
