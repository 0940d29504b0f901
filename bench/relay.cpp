// korvane-bench relay: what a full server costs. The server runs in a process of its own and the clients in a few more;
// every client sends states and calls at a phase of its own, stamped with the machine's clock.
#include <fmt/core.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <numeric>
#include <random>
#include <thread>
#include <utility>

#include "bench/bench.h"
#include "server/server.h"
#include "tests/wire/raw_client.h"

namespace bench {
namespace {

constexpr int kRooms = 100;
constexpr int kPlayersPerRoom = 10;
constexpr int kLoadProcesses = 4;
constexpr std::size_t kStateBytes = 70;
constexpr double kStateInterval = 1.0 / 20, kCallInterval = 1.0 / 5;
constexpr double kWarmUpSeconds = 3, kMeasuredSeconds = 8, kDrainSeconds = 0.5;
constexpr double kPollInterval = 0.001;
constexpr double kBucketSeconds = 1e-4;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// What the processes of one run share.
struct Run {
    // The window is fixed when the Run is constructed, and end is computed from start, so their
    // order of declaration matters.
    double start = Now() + kWarmUpSeconds, end = start + kMeasuredSeconds;
    std::atomic<int> port = 0;
    std::atomic<long> sent = 0;
    // 10,000 buckets of 0.1 ms cover delays up to one second; Record puts longer ones in the last
    // bucket.
    std::array<std::atomic<long>, 10'000> delays = {};
    double serverCores = 0, serverMegabytes = 0;

    bool Measures(double time) const { return time >= start && time < end; }
    long Received() const { return std::accumulate(delays.begin(), delays.end(), 0L); }

    // Walks the buckets until the wanted share of deliveries is used up and returns the upper edge
    // of the bucket reached. With 300 deliveries in the first bucket, 400 in the second and 1000
    // in all, the median starts with 500 left, ends in the second and gives 0.2 ms.
    double DelayMilliseconds(double quantile) const {
        auto left = static_cast<long>(quantile * static_cast<double>(Received()));
        std::size_t bucket = 0;
        while (bucket + 1 < delays.size() && (left -= delays[bucket]) > 0) ++bucket;
        return static_cast<double>(bucket + 1) * kBucketSeconds * 1000;
    }
};

// The time fills the first bytes, where Record reads it back, so size must be at least that of a
// double.
wire::Bytes Stamped(std::size_t size, double time) {
    wire::Bytes bytes(size);
    std::memcpy(bytes.data(), &time, sizeof time);
    return bytes;
}

class Player {
public:
    // The phase, from 0 to 1, spreads the players' first sends over an interval: 0.5 puts the
    // first state 25 ms and the first call 100 ms from now.
    Player(Run& run, int room, double phase)
        : run_(run),
          client_(run.port),
          room_(room),
          nextState_(Now() + phase * kStateInterval),
          nextCall_(Now() + phase * kCallInterval) {}

    int Descriptor() const { return client_.Descriptor(); }

    /// Does nothing without cause, so that the load leaves the processor to the server.
    void Poll(bool hasMail) {
        const double now = Now();
        if (!hasMail && now < nextState_ && now < nextCall_) return;
        // The exchange is reached only once the client is connected, so the greeting and the room
        // request go out a single time.
        if (client_.connected && !std::exchange(greeted_, true)) {
            client_.Send(wire::Hello{.region = "us"});
            client_.Send(wire::EnterRoom{wire::EnterMode::JoinOrCreate, std::to_string(room_)});
        }
        if (IsDue(nextState_, kStateInterval, now))
            client_.Send(wire::States{.packed = Stamped(kStateBytes, now)}, wire::Delivery::Latest);
        if (IsDue(nextCall_, kCallInterval, now))
            client_.Send(wire::Raise{wire::RemoteCall{1, "FireSync", {Stamped(16, now)}}});
        client_.Poll(now);
        for (const wire::Reply& reply : std::exchange(client_.replies, {})) {
            if (const auto* states = std::get_if<wire::States>(&reply)) Record(states->packed);
            if (const auto* raised = std::get_if<wire::Raised>(&reply)) {
                Record(*std::get<wire::RemoteCall>(raised->action).arguments.at(0).Peek<wire::Bytes>());
            }
        }
    }

private:
    bool IsDue(double& next, double interval, double now) {
        if (now < next) return false;
        // Adding to the due time and not to now keeps the rate when a poll comes late: a state due
        // at 10.000 and sent at 10.003 is followed by one due at 10.050.
        next += interval;
        run_.sent += run_.Measures(now);
        return true;
    }

    void Record(const wire::Bytes& stamped) {
        double sentAt = 0;
        std::memcpy(&sentAt, stamped.data(), sizeof sentAt);
        const auto bucket = static_cast<std::size_t>((Now() - sentAt) / kBucketSeconds);
        // A message counts by when it was sent, as in IsDue, so that sent and delivered cover the
        // same messages even if one arrives after the window. A delay of 2.34 ms falls in bucket
        // 23.
        if (run_.Measures(sentAt)) ++run_.delays[std::min(bucket, run_.delays.size() - 1)];
    }

    Run& run_;
    support::RawClient client_;
    int room_;
    bool greeted_ = false;
    double nextState_, nextCall_;
};

void Serve(Run& run) {
    // A thousand players from one computer are far more than one address may hold.
    server::Server server(server::ServerOptions{.perAddressLimits = false});
    // Setting the port releases the load processes, which wait for it to differ from 0.
    run.port = server.UdpPort();
    server.Run([&] { return Now() < run.start; });
    const double before = ProcessorSeconds();
    server.Run([&] { return Now() < run.end; });
    run.serverCores = (ProcessorSeconds() - before) / kMeasuredSeconds;
    run.serverMegabytes = ResidentMegabytes();
    // Keeps relaying after the figures are taken, so that messages sent just before the end still
    // arrive and are counted.
    server.Run([&] { return Now() < run.end + kDrainSeconds; });
}

void Load(Run& run, int rooms, int share) {
    while (run.port == 0 && Now() < run.start) std::this_thread::yield();
    std::mt19937 random(share);
    std::deque<Player> players;
    // Deals the players out in turn, so each room is spread over the load processes: share 1 takes
    // indexes 1, 5, 9 and 13, which lie in rooms 0, 0, 0 and 1.
    for (int index = share; index < rooms * kPlayersPerRoom; index += kLoadProcesses) {
        players.emplace_back(run, index / kPlayersPerRoom, std::uniform_real_distribution<double>()(random));
    }
    std::vector<pollfd> sockets;
    // Entry i belongs to player i, which the loop below relies on.
    for (const Player& player : players) sockets.push_back({.fd = player.Descriptor(), .events = POLLIN});
    for (double now = Now(); now < run.end + kDrainSeconds; now = Now()) {
        poll(sockets.data(), sockets.size(), 0);
        for (std::size_t index = 0; index < players.size(); ++index) players[index].Poll(sockets[index].revents != 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(now + kPollInterval - Now()));
    }
}

/// Null if a process failed.
const Run* Measure(int rooms) {
    // The mapping is shared, so what the forked processes write to the Run is seen by the others
    // and by the parent. It has to exist before the first fork.
    Run& run = *new (mmap(nullptr, sizeof(Run), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Run();
    for (int process = 0; process <= kLoadProcesses; ++process) {
        if (fork() != 0) continue;
        process == kLoadProcesses ? Serve(run) : Load(run, rooms, process);
        // Leaves at once, so that a child never goes on with the parent's loop and forks again.
        _exit(0);
    }
    bool failed = false;
    // wait returns -1 when no child is left; a non-zero status means an error exit or a signal.
    for (int status = 0; wait(&status) > 0;) failed |= status != 0;
    return failed || run.Received() == 0 ? nullptr : &run;
}

int Relay() {
    const Run* full = Measure(kRooms);
    const Run* half = Measure(kRooms / 2);
    if (!full || !half) {
        fmt::print(stderr, "The server or the clients failed.\n");
        return 1;
    }
    const auto sent = static_cast<double>(full->sent);
    Print("server_cores", full->serverCores);
    Print("server_rss_mb", full->serverMegabytes);
    Print("relay_p50_ms", full->DelayMilliseconds(0.5));
    Print("relay_p99_ms", full->DelayMilliseconds(0.99));
    Print("sent_per_second", sent / kMeasuredSeconds);
    // Each message should reach the nine others in its room, so 200,000 sent would mean 1,800,000
    // deliveries for 100 percent.
    Print("delivered_percent", 100 * static_cast<double>(full->Received()) / (sent * (kPlayersPerRoom - 1)));
    Print("half_load_server_cores", half->serverCores);
    return 0;
}

const bool registered = Register("relay", &Relay);

}  // namespace
}  // namespace bench
