#include "tests/journeys/harness/hosted_server.h"

#include "server/server.h"

namespace journey {

struct HostedServer::State {
    server::ServerOptions options;
    std::optional<server::Server> server;
    std::string url;
};

HostedServer::HostedServer(std::filesystem::path dataFolder) : state_(std::make_unique<State>()) {
    std::filesystem::create_directories(dataFolder);
    state_->options.dataFolder = std::move(dataFolder);
    Start();
}

HostedServer::~HostedServer() = default;

void HostedServer::Poll(double seconds) {
    if (state_->server) state_->server->Poll(seconds);
}

void HostedServer::Stop() {
    state_->server.reset();
}

void HostedServer::Start() {
    if (state_->server) return;
    const server::Server& server = state_->server.emplace(state_->options);
    state_->options.httpPort = server.HttpPort();
    state_->options.udpPort = server.UdpPort();
    state_->url = server.Url();
}

void HostedServer::UseBadLink(double delaySeconds, double loss) {
    Stop();
    state_->options.link = {.delaySeconds = delaySeconds, .jitterSeconds = delaySeconds / 5, .loss = loss};
    Start();
}

std::string HostedServer::Url() const {
    return state_->url;
}

server::Server& HostedServer::Get() {
    return state_->server.value();
}

}  // namespace journey
