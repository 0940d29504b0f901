/*
 * Hosts the server inside the test process and collects the errors it logs. The constructor starts
 * it, and Poll drives it with the journey's time. Stop destroys the server object but keeps its
 * options, so Start can build another one on the same ports and data. The destructor stops it
 * before it judges the errors, so those logged during shutdown count too.
 */
#include "tests/journeys/harness/hosted_server.h"

#include <mutex>

#include "base/log.h"
#include "server/server.h"
#include "tests/journeys/harness/errors.h"

namespace journey {

struct HostedServer::State {
    // The server's threads log too, so its errors are behind a lock.
    std::mutex mutex;
    std::vector<std::string> errors, expectedErrors;
    // Members are destroyed in reverse order, so the listener must stay below the lock and the
    // list that it uses, and above the server whose errors it catches.
    base::Log::ErrorListener listener{base::Log::Part::Server, [this](const std::string& error) {
                                          const std::lock_guard lock(mutex);
                                          errors.push_back(error);
                                      }};
    server::ServerOptions options;
    std::optional<server::Server> server;
    std::string url;
};

HostedServer::HostedServer(std::filesystem::path dataFolder) : state_(std::make_unique<State>()) {
    std::filesystem::create_directories(dataFolder);
    state_->options.dataFolder = std::move(dataFolder);
    Start();
}

HostedServer::~HostedServer() {
    Stop();
    const std::lock_guard lock(state_->mutex);
    FailOnUnexpected("The server", state_->errors, state_->expectedErrors);
}

void HostedServer::Poll(double seconds) {
    if (state_->server) state_->server->Poll(seconds);
}

void HostedServer::Stop() {
    state_->server.reset();
}

void HostedServer::Start() {
    if (state_->server) return;
    const server::Server& server = state_->server.emplace(state_->options);
    // The ports in use are written back into the options, so the next Start asks for the same ones
    // and clients can reconnect to the URL they know.
    state_->options.httpPort = server.HttpPort();
    state_->options.udpPort = server.UdpPort();
    state_->url = server.Url();
}

// The jitter is a fifth of the delay: 0.1 s gives 0.02 s. The link stays in the options, so later
// restarts keep it.
void HostedServer::UseBadLink(double delaySeconds, double loss) {
    Stop();
    state_->options.link = {.delaySeconds = delaySeconds, .jitterSeconds = delaySeconds / 5, .loss = loss};
    Start();
}

std::string HostedServer::Url() const {
    return state_->url;
}

// Throws while the server is stopped. The reference ends with the next Stop or UseBadLink, so
// fetch it again after a restart.
server::Server& HostedServer::Get() {
    return state_->server.value();
}

void HostedServer::ExpectError(const std::string& text) {
    state_->expectedErrors.push_back(text);
}

}  // namespace journey
