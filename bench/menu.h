#pragma once

namespace bench {

/// Prints what the sign-in screen and the offline lobby cost, in cores, while the player leaves them alone for a minute
/// each in the game's own paced loop, and `menu_cpu_cores`, the larger. False when the lobby was not reached.
bool ReportMenu();

}  // namespace bench
