/*
 * Owns the clock that the games and the server share, and moves it only in Step. Wait, WaitUntil
 * and a client's commands all come down to Step, so a test's timing is counted in frames and not
 * in real time. Start and Join bring up the server on first use, while PlayOffline never touches
 * it.
 */
#include "tests/journeys/harness/journey.h"

namespace journey {
namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

HostedServer& Journey::Server() {
    if (!server_) server_.emplace(Folder() / "server");
    return *server_;
}

Client& Journey::Launch(const std::string& name, std::vector<std::string> options) {
    // A list keeps its elements in place, so references handed out earlier stay valid when more
    // players start.
    Client& client = clients_.emplace_back(*this, name, std::move(options));
    Step(2);
    return client;
}

Client& Journey::Start(const std::string& name, std::vector<std::string> options) {
    options.insert(options.end(), {"--server", Server().Url()});
    return Launch(name, std::move(options));
}

Client& Journey::Join(const std::string& name, const std::string& team, const Fields& properties, const Fields& more) {
    Client& client = Start(name, {"--empty"});
    client.Join(team, properties, more);
    return client;
}

Client& Journey::PlayOffline(const std::string& name, const std::string& team, const Fields& properties,
                             const Fields& more) {
    Client& client = Launch(name, {"--empty"});
    client.Join(team, properties, more);
    return client;
}

Client& Journey::operator[](std::string_view name) {
    const auto found = std::ranges::find(clients_, name, &Client::Name);
    if (found == clients_.end()) throw std::runtime_error("no player is called " + std::string(name));
    return *found;
}

// Loopback delivers at once, so what a game sends in one frame reaches the others in the next.
void Journey::Step(int frames) {
    for (; frames > 0; --frames) {
        // All games are told to run the frame before any is waited for, so they compute it side by
        // side. Receiving from each then holds everyone until the slowest is done. Stopped and
        // frozen games are left out of both loops, as a game that was sent nothing would never
        // answer.
        for (Client& client : clients_) {
            if (client.process_ && !client.frozen_) client.process_->Send("");
        }
        for (Client& client : clients_) {
            if (client.process_ && !client.frozen_) client.process_->Receive();
        }
        seconds_ += 1.0 / FramesPerSecond;
        if (server_) server_->Poll(seconds_);
    }
}

void Journey::Wait(double seconds) {
    // Rounds to whole frames: 0.2 s is 12 frames, and 0.005 s is 0.3 frames and so none.
    Step(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool Journey::WaitUntil(const Condition& condition, double seconds) {
    // Asking costs more than a frame, so a long wait asks less often.
    const int stride = seconds > 30 ? 15 : 3;
    // The condition is asked before the first step, so one that already holds costs no time. A 10
    // s wait asks about 200 times, a 40 s wait about 160 times.
    for (const double end = seconds_ + seconds; seconds_ < end; Step(stride)) {
        if (condition()) return true;
    }
    // The last stride may have made it true after the loop's final check.
    return condition();
}

}  // namespace journey
