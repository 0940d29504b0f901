// korvane-bench siege: a normal player's sign-in, save, room list and round on a real korvane-server, first alone and
// then for a minute while every kind of attack that the server must withstand comes at it at once, each from a
// loopback address of its own. The server keeps its per-address limits, as it does for strangers.
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "bench/bench.h"
#include "bench/bot_match.h"
#include "bench/server_process.h"
#include "bench/siege.h"
#include "wire/account_protocol.h"
#include "wire/account_replies.h"

namespace bench::siege {
namespace {

constexpr int kNormalClient = 1, kFirstAttacker = 2;
constexpr int kBaselineVisits = 2;
/// The attacks come up to strength before the measured minute, and last past it while the last visit ends.
constexpr double kRampSeconds = 5, kSiegeSeconds = 60, kSpareSeconds = 20;
constexpr double kRoundSeconds = 10, kPingInterval = 0.05, kPatienceSeconds = 10;
constexpr int kMaxAttacks = 32;
const std::string kName = "siege_player", kPassword = "correct horse";

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double Quantile(std::vector<double> values, double quantile) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(quantile * static_cast<double>(values.size())))];
}

/// The times of one kind of operation, in milliseconds, and how many failed.
struct Operation {
    std::vector<double> milliseconds;
    int failed = 0;

    template <class Act>
    void Time(Act act) {
        const double start = Now();
        failed += !act();
        milliseconds.push_back((Now() - start) * 1000);
    }
};

struct Figures {
    Operation signIn, save, roomList, round;
    /// Round trips of the rounds' pings.
    std::vector<double> ping;
    int visits = 0;

    int Failed() const { return signIn.failed + save.failed + roomList.failed + round.failed; }
};

/// A player as the game plays one, from 127.0.0.1.
class NormalClient {
public:
    explicit NormalClient(const Target& target) : target_(target), account_(target, kNormalClient) {
        account_.Ask("kx_Register.php", SignUpForm(kName, kPassword));
    }

    void Visit(Figures& figures) {
        figures.signIn.Time([&] { return SignIn(); });
        figures.save.Time([&] { return Save(); });
        figures.roomList.Time([&] { return ListRooms(); });
        figures.round.Time([&] { return PlayRound(figures.ping); });
        ++figures.visits;
    }

private:
    bool SignIn() {
        const auto reply = wire::ReadRecord<wire::SignInReply>(
            account_.Ask("kx_Login.php", {{"name", kName}, {"password", kPassword}}));
        if (reply) signedIn_ = *reply;
        return reply.has_value();
    }

    /// Empty, a guest's, until the first sign-in.
    std::string Proof() const {
        return signedIn_.id.empty() ? "" : wire::RoomsProof(std::stoll(signedIn_.id), signedIn_.sessionKey);
    }

    bool Save() {
        return account_.Ask("kx_DataBase.php", {{"kills", std::to_string(++saves_)},
                                                {"deaths", "1"},
                                                {"score", "10"},
                                                {"name", kName},
                                                {"typ", "1"},
                                                {"hash", wire::Signature(kName, signedIn_.sessionKey)}}) == "success";
    }

    /// From dialling the server to the lobby's whole list.
    bool ListRooms() {
        support::RawClient client(target_.udpPort, LoopbackAddress(kNormalClient));
        bool greeted = false;
        for (const double end = Now() + kPatienceSeconds; Now() < end && !client.lost; Pause(0.001)) {
            client.Poll(Now());
            if (client.connected && !std::exchange(greeted, true)) {
                client.Send(wire::Hello{.appId = "korvane",
                                        .gameVersion = target_.gameVersion,
                                        .region = target_.region,
                                        .userId = kName,
                                        .session = Proof()});
                client.Send(wire::SetInLobby{});
            }
            const auto lists = client.Take<wire::RoomList>();
            if (std::ranges::any_of(lists, &wire::RoomList::complete)) {
                client.Close();
                return true;
            }
        }
        return false;
    }

    /// The player and a friend enter a room and send their states; the player's pings measure the round trip.
    bool PlayRound(std::vector<double>& pings) {
        const std::string room = fmt::format("round{}", ++rounds_);
        RoomPlayer player(target_, kNormalClient, kName, room, Proof()),
            friendly(target_, kNormalClient, "siege_friend", room);
        for (const double end = Now() + kPatienceSeconds; !(player.IsInRoom() && friendly.IsInRoom()); Pause(0.001)) {
            player.Step();
            friendly.Step();
            if (Now() > end || player.IsLost() || friendly.IsLost()) return false;
        }
        std::map<int, double> sentAt;
        int serial = 0;
        const double start = Now();
        for (double next = start; Now() < start + kRoundSeconds; Pause(0.001)) {
            if (Now() >= next) {
                next += kPingInterval;
                sentAt[++serial] = Now();
                player.client.Send(wire::Ping{serial});
                for (RoomPlayer* each : {&player, &friendly})
                    each->client.Send(wire::States{.packed = wire::Bytes(70, 1)}, wire::Delivery::Latest);
            }
            player.Step();
            friendly.Step();
            for (const wire::Pong& pong : player.client.Take<wire::Pong>()) {
                const auto sent = sentAt.find(pong.serial);
                if (sent == sentAt.end()) return false;
                pings.push_back((Now() - sent->second) * 1000);
                sentAt.erase(sent);
            }
            player.client.replies.clear();
            friendly.client.replies.clear();
            if (player.IsLost() || friendly.IsLost()) return false;
        }
        player.client.Close();
        friendly.client.Close();
        // A ping sent in the round's last few hundredths may still be on its way.
        return sentAt.size() <= 2;
    }

    const Target& target_;
    AccountClient account_;
    wire::SignInReply signedIn_;
    int saves_ = 0, rounds_ = 0;
};

std::vector<Attack> AllAttacks() {
    std::vector<Attack> attacks;
    for (const auto& kind : {HttpAttacks, AccountAttacks, ConnectionAttacks, RoomAttacks}) {
        std::ranges::copy(kind(), std::back_inserter(attacks));
    }
    return attacks;
}

/// Each attack in a process of its own, so that none waits for another's locks or turn; all end by `until`, or
/// with this process.
std::vector<pid_t> Besiege(const Target& target, const std::vector<Attack>& attacks, double until,
                           std::atomic<long>* sent) {
    std::vector<pid_t> attackers;
    for (std::size_t index = 0; index < attacks.size(); ++index) {
        if (const pid_t attacker = fork(); attacker != 0) {
            attackers.push_back(attacker);
            continue;
        }
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sent[index] = attacks[index].run(target, kFirstAttacker + static_cast<int>(index), until);
        _exit(0);
    }
    return attackers;
}

/// How many datagrams the kernel has dropped because the socket on that UDP port of loopback was full.
long UdpDrops(int port) {
    std::ifstream table("/proc/net/udp");
    const std::string local = fmt::format(":{:04X}", port);
    for (std::string line; std::getline(table, line);) {
        // The local address is the second column, and the drops the last.
        std::istringstream columns(line);
        std::string slot, address, column;
        columns >> slot >> address;
        if (!address.ends_with(local)) continue;
        for (std::string next; columns >> next;) column = next;
        return std::stol(column);
    }
    return 0;
}

void PrintOperation(std::string_view name, const Operation& baseline, const Operation& siege) {
    Print(fmt::format("baseline_{}_ms", name), Quantile(baseline.milliseconds, 0.5));
    Print(fmt::format("siege_{}_p50_ms", name), Quantile(siege.milliseconds, 0.5));
    Print(fmt::format("siege_{}_max_ms", name), Quantile(siege.milliseconds, 1));
    Print(fmt::format("{}_failed", name), baseline.failed + siege.failed);
}

int Siege() {
    const ScratchFolder folder;
    const ServerProcess server(folder.Path() / "server");
    const Target target = Describe(server.HttpPort(), server.UdpPort(), kNormalClient);
    if (server.Url().empty() || target.region.empty()) {
        fmt::print(stderr, "korvane-server did not start\n");
        return 1;
    }
    NormalClient client(target);
    Figures baseline, siege;
    for (int visit = 0; visit < kBaselineVisits; ++visit) client.Visit(baseline);

    const std::vector<Attack> attacks = AllAttacks();
    auto* sent = static_cast<std::atomic<long>*>(mmap(nullptr, sizeof(std::atomic<long>) * kMaxAttacks,
                                                      PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const double start = Now() + kRampSeconds;
    const std::vector<pid_t> attackers = Besiege(target, attacks, start + kSiegeSeconds + kSpareSeconds, sent);
    Pause(kRampSeconds);
    while (Now() < start + kSiegeSeconds) client.Visit(siege);
    const double peakMegabytes = server.PeakMegabytes();
    const long drops = UdpDrops(target.udpPort);
    for (const pid_t attacker : attackers) waitpid(attacker, nullptr, 0);

    PrintOperation("sign_in", baseline.signIn, siege.signIn);
    PrintOperation("save", baseline.save, siege.save);
    PrintOperation("room_list", baseline.roomList, siege.roomList);
    Print("baseline_ping_p50_ms", Quantile(baseline.ping, 0.5));
    Print("baseline_ping_p99_ms", Quantile(baseline.ping, 0.99));
    Print("siege_ping_p50_ms", Quantile(siege.ping, 0.5));
    Print("siege_ping_p99_ms", Quantile(siege.ping, 0.99));
    Print("round_failed", baseline.round.failed + siege.round.failed);
    Print("server_peak_mb", peakMegabytes);
    Print("server_udp_drops", static_cast<double>(drops));
    Print("siege_visits", siege.visits);
    fmt::print(stderr, "Sent by each attack:");
    for (std::size_t index = 0; index < attacks.size(); ++index)
        fmt::print(stderr, " {} {}", attacks[index].name, sent[index].load());
    fmt::print(stderr, "\n");
    return baseline.Failed() + siege.Failed() == 0 ? 0 : 1;
}

const bool registered = Register("siege", Siege);

}  // namespace
}  // namespace bench::siege
