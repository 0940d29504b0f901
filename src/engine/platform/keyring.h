#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

/// The desktop's secret service. Where none runs, nothing is found and nothing can be stored.
class Keyring {
public:
    static std::optional<std::string> Get(std::string_view name);
    static bool Set(std::string_view name, std::string_view secret);
    static bool Remove(std::string_view name);
};

}  // namespace engine::platform
