#include "engine/platform/keyring.h"

#include <libsecret/secret.h>

namespace engine::platform {

namespace {

constexpr const char* NameAttribute = "name";

const SecretSchema* Schema() {
    static const SecretSchema* schema = secret_schema_new("org.korvane.Secret", SECRET_SCHEMA_NONE, NameAttribute,
                                                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

}  // namespace

std::optional<std::string> Keyring::Get(std::string_view name) {
    gchar* found =
        secret_password_lookup_sync(Schema(), nullptr, nullptr, NameAttribute, std::string(name).c_str(), nullptr);
    if (!found) return std::nullopt;
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

bool Keyring::Set(std::string_view name, std::string_view secret) {
    const std::string key(name);
    const std::string label = "Korvane: " + key;
    return secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), std::string(secret).c_str(),
                                      nullptr, nullptr, NameAttribute, key.c_str(), nullptr);
}

bool Keyring::Remove(std::string_view name) {
    return secret_password_clear_sync(Schema(), nullptr, nullptr, NameAttribute, std::string(name).c_str(), nullptr);
}

}  // namespace engine::platform
