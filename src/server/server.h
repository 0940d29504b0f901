#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/accounts/mailer.h"
#include "server/accounts/session_account.h"
#include "wire/server_info.h"
#include "wire/transport/lossy_link.h"

namespace server {

class AccountService;
class HttpServer;
class PackageService;

/// The fifteen regions that the game lists, all served here.
std::map<std::string, wire::ServerInfo::Endpoint> DefaultRegions();

/// The defaults suit a server embedded in a test: loopback and free ports.
struct ServerOptions {
    /// Without one there are only rooms and chat.
    std::filesystem::path dataFolder = {};
    std::string listen = "127.0.0.1";
    /// 0 takes a free port.
    int httpPort = 0;
    int udpPort = 0;
    /// PEM files. With them the HTTP port speaks HTTPS.
    std::filesystem::path certificate = {}, privateKey = {};
    std::string gameVersion = "1.0";
    /// A region with port 0 is served here; any other names the server that its players are sent to.
    std::map<std::string, wire::ServerInfo::Endpoint> regions = DefaultRegions();
    std::string defaultRegion = "us";
    /// Puts a bad network in front of the UDP port.
    std::optional<wire::LinkConditions> link = {};
    /// How players reach the HTTP port, for mailed links. Empty: the address listened on.
    std::string publicUrl = {};
    MailOptions mail = {};
    /// Limits for each client address: connections, wrong passwords, sign-ups, mails. Off only for tests that bring
    /// many clients from one address; loopback is limited too.
    bool perAddressLimits = true;
    /// What a new account starts with.
    int startingCoins = 1000;
    /// Who signed in with a session. By default the account service, and without a data folder nobody.
    SessionLookup sessions = {};
};

/// Everything that the game talks to: rooms and chat on a UDP port, web services on an HTTP port. HTTP is answered on
/// threads of its own; rooms and chat run only inside `Poll`, on the caller's clock.
class Server {
public:
    /// Throws std::runtime_error, with a message of one line, when it cannot start.
    explicit Server(ServerOptions options = {});
    /// Tells every client that the server is going.
    ~Server();

    /// Handles what has arrived and sends the answers, without blocking. `now` is the time in seconds, not a step.
    void Poll(double now);
    /// Polls on the machine's clock for as long as `keepRunning` says, which is asked several times a second.
    void Run(const std::function<bool()>& keepRunning);

    /// What to give a game as --server.
    std::string Url() const;
    int HttpPort() const;
    int UdpPort() const;
    std::size_t ConnectionCount() const;
    HttpServer& Http();
    /// Both throw without a data folder.
    AccountService& Accounts();
    PackageService& Packages();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
