#include "engine/platform/credential_store.h"

#include "engine/base/options.h"
#include "engine/platform/keyring.h"
#include "engine/platform/secret_file.h"

namespace engine {

namespace {

/// A run with its own data folder must neither see nor disturb the user's real secrets.
bool MayUseKeyring() {
    return Options().dataFolder.empty();
}

}  // namespace

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    // The file only holds what was stored while no keyring ran, which is then the newer value.
    if (auto secret = platform::SecretFile::Get(name)) return secret;
    return MayUseKeyring() ? platform::Keyring::Get(name) : std::nullopt;
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
    if (MayUseKeyring() && platform::Keyring::Set(name, secret)) return platform::SecretFile::Remove(name);
    return platform::SecretFile::Set(name, secret);
}

void CredentialStore::Remove(std::string_view name) {
    if (MayUseKeyring()) platform::Keyring::Remove(name);
    platform::SecretFile::Remove(name);
}

}  // namespace engine
