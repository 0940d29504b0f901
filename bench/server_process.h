#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace bench {

/// A free port on loopback for that kind of socket (SOCK_STREAM or SOCK_DGRAM), as the system hands it out.
int FreePort(int type);

/// The real korvane-server program on loopback, on free ports of its own, with its per-address limits in force. Its
/// log is thrown away; it is stopped with SIGTERM when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Empty when it did not come up.
    const std::string& Url() const { return url_; }
    int HttpPort() const { return httpPort_; }
    int UdpPort() const { return udpPort_; }
    /// The most resident memory that the server has had so far (VmHWM).
    double PeakMegabytes() const;

private:
    pid_t pid_ = 0;
    int httpPort_ = 0, udpPort_ = 0;
    std::string url_;
};

}  // namespace bench
