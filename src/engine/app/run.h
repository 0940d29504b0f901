#pragma once

namespace engine {

/// The whole of a game's `main`: reads the options, opens the window, calls `start` and runs until the player quits.
/// A failure to start is one line on standard error and a non-zero result.
int RunGame(int argc, char** argv, void (*start)());

}  // namespace engine
