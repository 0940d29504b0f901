#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps secrets in the desktop keyring. Where none runs, and always under `--data DIR`, they go to an
/// encrypted file that only the user can read.
class CredentialStore {
public:
    static std::optional<std::string> Get(std::string_view name);
    /// False when the secret could not be stored.
    static bool Set(std::string_view name, std::string_view secret);
    static void Remove(std::string_view name);
};

}  // namespace engine
