#include "engine/platform/secret_file.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace engine::platform {

namespace {

using Secrets = nlohmann::json;

constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

std::filesystem::path SecretsPath() {
    return Folders::Config() / "credentials.bin";
}

std::filesystem::path KeyPath() {
    return Folders::Data() / "credentials.key";
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> ReadKey() {
    std::optional<std::string> key = ReadFile(KeyPath());
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> ReadOrCreateKey() {
    if (auto key = ReadKey()) return key;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    if (!WriteFile(KeyPath(), key, FileAccess::OwnerOnly)) return std::nullopt;
    return key;
}

Secrets Decrypt(std::string sealed) {
    std::optional<std::string> key = ReadKey();
    if (!key || sealed.size() < Overhead) return nullptr;
    std::string plain(sealed.size() - Overhead, '\0');
    const int failed = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + NonceSize, sealed.size() - NonceSize,
                                                  Bytes(sealed), Bytes(*key));
    return failed ? Secrets() : Secrets::from_msgpack(plain, true, false);
}

Secrets Load() {
    std::optional<std::string> sealed = ReadFile(SecretsPath());
    if (!sealed || sodium_init() < 0) return Secrets::object();
    Secrets secrets = Decrypt(std::move(*sealed));
    if (secrets.is_object()) return secrets;
    SetFileAside(SecretsPath());
    return Secrets::object();
}

bool Store(const Secrets& secrets) {
    if (sodium_init() < 0) return false;
    std::optional<std::string> key = ReadOrCreateKey();
    if (!key) return false;
    const std::vector<uint8_t> plain = Secrets::to_msgpack(secrets);
    std::string sealed(Overhead + plain.size(), '\0');
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(Bytes(sealed) + NonceSize, plain.data(), plain.size(), Bytes(sealed), Bytes(*key));
    return WriteFile(SecretsPath(), sealed, FileAccess::OwnerOnly);
}

}  // namespace

std::optional<std::string> SecretFile::Get(std::string_view name) {
    const Secrets secrets = Load();
    const auto found = secrets.find(name);
    if (found == secrets.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

bool SecretFile::Set(std::string_view name, std::string_view secret) {
    Secrets secrets = Load();
    secrets[std::string(name)] = secret;
    return Store(secrets);
}

bool SecretFile::Remove(std::string_view name) {
    Secrets secrets = Load();
    return secrets.erase(std::string(name)) == 0 || Store(secrets);
}

}  // namespace engine::platform
