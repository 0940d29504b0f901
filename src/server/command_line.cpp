/*
 * Builds the command line of korvane-server, then either changes one account and exits or runs the
 * server until it is told to stop. The options are bound to variables, so parsing fills
 * ServerOptions directly, and the values given in other units are converted afterwards. Failures
 * while running end as a message on stderr and exit code 1. Signals reach the running server
 * through one atomic flag, which the callback given to Server::Run reads.
 */
#include "server/command_line.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>

#include "base/log.h"
#include "server/accounts/account_store.h"
#include "server/server.h"
#include "wire/server_lease.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxPort = 65535;

// The signal handler does nothing but store here, since little else is allowed inside one.
std::atomic<bool> stopAsked = false;

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the data goes below the
    // current folder.
    const std::filesystem::path base =
        dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
    return base / "korvane" / "server";
}

/// Reads "name=host:port".
void AddRegion(const std::string& text, ServerOptions& options) {
    const std::size_t equals = text.find('='), colon = text.rfind(':');
    int port = 0;
    if (equals == 0 || colon == std::string::npos || equals > colon ||
        !CLI::detail::lexical_cast(text.substr(colon + 1), port) || port < 1 || port > kMaxPort) {
        throw CLI::ValidationError("--region", "expected NAME=HOST:PORT, not " + text);
    }
    // A region named twice keeps the last address.
    options.regions[text.substr(0, equals)] = {text.substr(equals + 1, colon - equals - 1), port};
}

/// `account role NAME ROLE` and `account unban NAME`. They work while the server runs.
class AccountCommands {
public:
    explicit AccountCommands(CLI::App& app) : account_(app.add_subcommand("account", "Change an account and exit")) {
        // Falling through hands options unknown to the subcommand to its parent, so --data may
        // also follow the account command.
        account_->require_subcommand(1)->fallthrough();
        const std::map<std::string, Role> roles = {
            {"NormalUser", NormalUser}, {"Admin", Admin}, {"Moderator", Moderator}, {"Server", OfficialServer}};
        CLI::App* setRole = account_->add_subcommand("role", "Give an account a role");
        // Both commands can share name_, because exactly one of them is parsed.
        for (CLI::App* command : {setRole, account_->add_subcommand("unban", "Lift an account's ban")}) {
            command->fallthrough()->add_option("name", name_, "The login name")->required();
        }
        // The transformer turns a role's name into its value, whatever its case, and refuses what
        // the map does not know.
        setRole->add_option("role", role_)->required()->transform(CLI::CheckedTransformer(roles, CLI::ignore_case));
    }

    bool IsAsked() const { return account_->parsed(); }

    void Run(const std::filesystem::path& dataFolder) const {
        AccountStore store(dataFolder);
        // Both calls tell whether the account exists; a false ends in the exception below and so
        // in exit code 1.
        const bool found = account_->got_subcommand("role") ? store.SetRole(name_, role_) : store.LiftBan(name_);
        if (!found)
            throw std::runtime_error(fmt::format("There is no account '{}' in {}.", name_, dataFolder.string()));
    }

private:
    CLI::App* account_;
    std::string name_;
    Role role_ = NormalUser;
};

void Serve(const ServerOptions& options, bool stopWithLastGame) {
    // Set before the server is built, so that a signal during the start is remembered and ends the
    // run at the callback's first look.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopAsked = true; });
    std::filesystem::create_directories(options.dataFolder);
    Server server(options);
    base::ServerLog::Info("Listening at {} and on UDP port {}; data is in {}", server.Url(), server.UdpPort(),
                          options.dataFolder.string());

    // The first check is due at once, so whoever starts the server with --stop-with-last-game must
    // hold a lease or be connected by then. Later checks come at most once a second.
    auto nextLeaseCheck = std::chrono::steady_clock::now();
    server.Run([&] {
        if (stopWithLastGame && std::chrono::steady_clock::now() >= nextLeaseCheck) {
            nextLeaseCheck = std::chrono::steady_clock::now() + 1s;
            // Both are needed: a game may hold its lease without being connected at the moment.
            if (server.ConnectionCount() == 0 && !wire::ServerLease::IsHeldByAnyone()) return false;
        }
        return !stopAsked;
    });
    base::ServerLog::Info("Stopping");
}

}  // namespace

int RunFromCommandLine(int argc, char** argv) {
    // An operator reads this log over days.
    base::Log::DateConsoleLines();
    ServerOptions options{
        .dataFolder = DefaultDataFolder(), .httpPort = wire::kDefaultHttpPort, .udpPort = wire::kDefaultUdpPort};
    double delayMs = 0, jitterMs = 0, lossPercent = 0;
    bool stopWithLastGame = false;

    CLI::App app("Serves Korvane's rooms, chat and web services.", "korvane-server");
    // This reaches only options added after it, so it has to come first.
    app.option_defaults()->always_capture_default();
    app.add_option("--data", options.dataFolder, "The folder for everything that the server stores");
    app.add_option("--listen", options.listen, "The address to listen on; 0.0.0.0 lets other computers in");
    app.add_option("--http-port", options.httpPort, "The port in the URL that games are given; 0 takes a free one")
        ->check(CLI::Range(0, kMaxPort));
    app.add_option("--udp-port", options.udpPort, "The port for rooms and chat; 0 takes a free one")
        ->check(CLI::Range(0, kMaxPort));
    auto* certificate = app.add_option("--certificate", options.certificate, "A PEM certificate: speak HTTPS");
    // Each needs the other, so giving only one of the two is a parse error.
    certificate->needs(
        app.add_option("--private-key", options.privateKey, "The certificate's PEM key")->needs(certificate));
    app.add_option("--game-version", options.gameVersion, "The current version of the game");
    app.add_option_function<std::vector<std::string>>(
        "--region",
        [&](const auto& texts) {
            for (const std::string& text : texts) AddRegion(text, options);
        },
        "NAME=HOST:PORT sends a region's players to another server's UDP port");
    app.add_option("--simulate-delay", delayMs, "Milliseconds added to every datagram, each way")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--simulate-jitter", jitterMs, "Up to this many milliseconds more")->check(CLI::NonNegativeNumber);
    app.add_option("--simulate-loss", lossPercent, "The percentage of datagrams to drop")->check(CLI::Range(0, 100));
    app.add_flag("--stop-with-last-game", stopWithLastGame, "Stop when no game uses this server any more");
    app.add_option("--public-url", options.publicUrl, "The URL that players use, for the links in mail");
    app.add_option("--smtp", options.mail.relay,
                   "A mail relay such as smtp://host:587; without one, mail goes to the outbox folder");
    app.add_option("--smtp-from", options.mail.sender, "The address that mail comes from");
    app.add_option("--smtp-user", options.mail.user, "The relay's user; KORVANE_SMTP_PASSWORD holds the password");
    // The password has no option, which keeps it out of the process's argument list.
    if (const char* password = std::getenv("KORVANE_SMTP_PASSWORD")) options.mail.password = password;
    app.add_option("--starting-coins", options.startingCoins, "The coins that a new account starts with")
        ->check(CLI::NonNegativeNumber);
    bool noAddressLimits = false;
    app.add_flag("--no-address-limits", noAddressLimits,
                 "Lift the limits for each client address, for tests that bring many clients from one address");
    // The options point into this object's members, so it must be there before the parse and
    // outlive it.
    AccountCommands accountCommands(app);
    // On a bad option or --help this macro prints the text and returns from the function. The
    // ValidationError of AddRegion is thrown during the parse and ends here as well.
    CLI11_PARSE(app, argc, argv);
    options.perAddressLimits = !noAddressLimits;
    // The link counts in seconds and fractions: a delay of 50 ms and a loss of 5 percent become
    // 0.05 and 0.05. No value can be negative, so the sum is above zero when any of them is.
    if (delayMs + jitterMs + lossPercent > 0) options.link = {delayMs / 1000, jitterMs / 1000, lossPercent / 100};

    try {
        accountCommands.IsAsked() ? accountCommands.Run(options.dataFolder) : Serve(options, stopWithLastGame);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvane-server: {}\n", error.what());
        return 1;
    }
}

}  // namespace server
