#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {
class Server;
}

namespace journey {

/// The real server on loopback, inside the test and on the journey's clock. When it goes, any error in its log fails
/// the test.
class HostedServer {
public:
    /// Starts on free ports.
    explicit HostedServer(std::filesystem::path dataFolder);
    ~HostedServer();

    /// Handles what has arrived, at that time of the journey. Does nothing while stopped.
    void Poll(double seconds);
    void Stop();
    /// Comes back on the same ports and data.
    void Start();
    /// Restarts it behind a link that delays each datagram and loses a share of them.
    void UseBadLink(double delaySeconds, double loss);

    std::string Url() const;
    server::Server& Get();

    /// Lets errors that contain this text pass.
    void ExpectError(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace journey
