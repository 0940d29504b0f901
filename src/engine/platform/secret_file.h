#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

/// Secrets in an encrypted file, beside a random key; only the user can read either. That keeps them out of
/// searches and out of a copied file, but not from a program that runs as the user.
class SecretFile {
public:
    static std::optional<std::string> Get(std::string_view name);
    static bool Set(std::string_view name, std::string_view secret);
    static bool Remove(std::string_view name);
};

}  // namespace engine::platform
