#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/options.h"

namespace engine {

/// A switch or text option that one program adds to the common options.
struct ExtraFlag {
    std::string name, help;
    std::variant<bool*, std::string*> value;
};

/// Fills in `options`. Gives an exit code when the program should end here: after --help, or on a mistake.
std::optional<int> ParseCommandLine(int argc, char** argv, RunOptions& options,
                                    const std::vector<ExtraFlag>& extras = {});

}  // namespace engine
