#pragma once

namespace server {

/// The whole of korvane-server: reads the options and serves until SIGTERM or SIGINT. Returns the exit code.
int RunFromCommandLine(int argc, char** argv);

}  // namespace server
