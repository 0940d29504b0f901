#pragma once

#include <string>

namespace online {

/// Where the game's server is: the URL given with --server, else the server on this computer.
class Backend {
public:
    Backend() = delete;

    /// Without a trailing slash.
    static std::string Url();
    static bool IsLocal();
    /// Starts the server on this computer unless it runs or another was given, and waits until it answers. It stops
    /// by itself when the last game that asked for it has ended. This blocks: call it from background work.
    /// False when there is none to talk to, as in a stepped run without --server: a test never meets a real server.
    static bool EnsureRunning();
};

}  // namespace online
