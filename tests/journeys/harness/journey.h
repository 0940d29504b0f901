#pragma once

#include <list>

#include "tests/journeys/harness/client.h"
#include "tests/journeys/harness/hosted_server.h"
#include "tests/support/world_test.h"

namespace journey {

/// The real server and one real game for each player, stepped together on one clock.
class Journey {
public:
    /// Starts a player's game on the journey's server, at its first screen.
    Client& Start(const std::string& name, std::vector<std::string> options = {});
    /// Starts a game with no scene and puts it straight into the journey's room, which the first one creates.
    Client& Join(const std::string& name, const std::string& team, const Fields& properties = {},
                 const Fields& more = {});
    /// The same in an offline room of his own.
    Client& PlayOffline(const std::string& name, const std::string& team, const Fields& properties = {},
                        const Fields& more = {});
    /// Starts a game with exactly these options.
    Client& Launch(const std::string& name, std::vector<std::string> options);
    Client& operator[](std::string_view name);

    void Step(int frames = 1);
    void Wait(double seconds);
    bool WaitUntil(const Condition& condition, double seconds = 10);
    double Now() const { return seconds_; }

    HostedServer& Server();
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    int NextSeed() { return ++seed_; }

private:
    support::TemporaryFolder folder_;
    std::optional<HostedServer> server_;
    std::list<Client> clients_;
    double seconds_ = 0;
    int seed_ = 0;
};

}  // namespace journey
