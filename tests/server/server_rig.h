#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>

#include "server/server.h"
#include "tests/wire/raw_client.h"
#include "wire/overloaded.h"
#include "wire/view_id.h"

namespace support {

/// The real server and raw clients over loopback, on one simulated clock.
class ServerRig {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit ServerRig(server::ServerOptions options = {}) : server(std::in_place, WithSessions(std::move(options))) {}

    /// Without a data folder, the rig's players prove an account with this and its nick; "banned:" names a banned one.
    static constexpr std::string_view kSignedIn = "signed-in:", kBanned = "banned:";
    static server::ServerOptions WithSessions(server::ServerOptions options) {
        if (options.sessions || !options.dataFolder.empty()) return options;
        options.sessions = [](std::string_view proof, const std::string&) -> std::optional<server::SessionAccount> {
            for (const std::string_view kind : {kSignedIn, kBanned}) {
                if (proof.starts_with(kind)) {
                    return server::SessionAccount{.nick = std::string(proof.substr(kind.size())),
                                                  .banned = kind == kBanned};
                }
            }
            return std::nullopt;
        };
        return options;
    }

    /// By default, long enough for a request and its answers on a clean link.
    void Step(int frames = 3) {
        for (; frames > 0; --frames) {
            now += kFrameSeconds;
            if (eachFrame) eachFrame();
            for (RawClient& client : clients) {
                if (&client != deaf) client.Poll(now);
            }
            if (server) server->Poll(now);
        }
    }
    void Wait(double seconds) { Step(static_cast<int>(seconds / kFrameSeconds)); }
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 20) {
        for (const double end = now + seconds; !condition(); Step(1)) {
            if (now >= end) return false;
        }
        return true;
    }

    /// Connected, but without a hello.
    RawClient& Dial() {
        RawClient& client = clients.emplace_back(server->UdpPort());
        EXPECT_TRUE(WaitUntil([&] { return client.connected; }));
        return client;
    }

    /// Signed in as that user.
    RawClient& Connect(std::string userId, std::string region = "us", std::string version = {}) {
        RawClient& client = Dial();
        client.Send(wire::Hello{.appId = "korvane",
                                .gameVersion = version,
                                .region = region,
                                .userId = userId,
                                .session = std::string(kSignedIn) + userId});
        EXPECT_TRUE(WaitUntil([&] { return !client.Take<wire::Welcome>().empty(); }));
        return client;
    }

    /// Actors are numbered from 1 in the order in which they join.
    RawClient& Join(const std::string& userId, const std::string& room = "room", wire::RoomOptions options = {}) {
        RawClient& client = Connect(userId);
        client.Send(wire::EnterRoom{wire::EnterMode::JoinOrCreate, room, std::move(options), userId});
        const auto isEntry = [](const wire::Reply& reply) { return std::holds_alternative<wire::Entered>(reply); };
        EXPECT_TRUE(WaitUntil([&] { return std::ranges::any_of(client.replies, isEntry); }));
        Step();
        return client;
    }

    std::optional<server::Server> server;
    std::list<RawClient> clients;
    /// This one is not polled.
    const RawClient* deaf = nullptr;
    std::function<void()> eachFrame;
    double now = 0;
};

/// The actions that a client has received since the last call, each as a short text that begins with its sender.
inline std::vector<std::string> TakeActions(RawClient& client) {
    std::vector<std::string> texts;
    for (const wire::Raised& raised : client.Take<wire::Raised>()) {
        const std::string action =
            std::visit(wire::Overloaded{
                           [](const wire::CustomEvent& event) { return fmt::format("event {}", event.code); },
                           [](const wire::RemoteCall& call) { return "call " + call.name; },
                           [](const wire::Instantiation& made) { return "make " + made.templateName; },
                           [](const wire::Destruction& gone) { return fmt::format("destroy {}", gone.view); },
                           [](const wire::Takeover& taken) { return fmt::format("take {}", taken.view); },
                       },
                       raised.action);
        texts.push_back(fmt::format("{}{} {}", raised.sender, raised.senderWasMaster ? "*" : "", action));
    }
    return texts;
}

inline wire::Raise Buffered(int view, std::string name, wire::Array arguments = {}) {
    return {wire::RemoteCall{view, std::move(name), std::move(arguments)}, wire::Receivers::Others,
            wire::Caching::Room};
}

inline wire::Raise Make(int view, std::string templateName) {
    return {wire::Instantiation{{view}, std::move(templateName)}};
}

}  // namespace support
