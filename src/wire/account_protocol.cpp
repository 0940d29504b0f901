/*
 * Builds and reads what the game and the account service exchange. Seal and Open are mirror images
 * that work with either kind of key: RSA carries a fresh AES key across, and AES then carries the
 * forms. Each step back can fail, and a failure ends in an empty result.
 */
#include "wire/account_protocol.h"

#include <fmt/core.h>

namespace wire {
namespace {

std::optional<std::string> Seal(const Form& form, const auto& key) {
    // Base64 is applied twice, inside and outside the cipher, so Open has to undo three layers in
    // reverse order.
    const auto cipher = key.Encrypt(ToBase64(EncodeForm(form)));
    return cipher ? std::optional(ToBase64(*cipher)) : std::nullopt;
}

std::optional<Form> Open(std::string_view data, const auto& key) {
    auto bytes = FromBase64(data);
    if (bytes) bytes = key.Decrypt(*bytes);
    if (bytes) bytes = FromBase64(*bytes);
    return bytes ? std::optional(DecodeForm(*bytes)) : std::nullopt;
}

}  // namespace

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const char byte : utf8) {
        // Continuation bytes (10xxxxxx) are dropped and a lead byte gives the '?', so the two
        // bytes C3 A9 become one '?'.
        if ((byte & 0xC0) != 0x80) ascii += byte & 0x80 ? '?' : byte;
    }
    return ascii;
}

std::string RoomsProof(long long accountId, std::string_view sessionKey) {
    return fmt::format("{}:{}", accountId, ToHex(Sha256(fmt::format("rooms:{}:{}", accountId, sessionKey))));
}

std::string Signature(std::string_view text, std::string_view key) {
    return ToHex(Md5(ToAscii(text) + ToAscii(key)));
}

std::optional<std::string> SealKey(const AesKey& key, const RsaKey& serverKey) {
    return Seal({{"aeskey", ToBase64(key.key)}, {"aesiv", ToBase64(key.vector)}}, serverKey);
}

std::optional<AesKey> OpenKey(std::string_view data, const RsaKey& serverKey) {
    const Form form = Open(data, serverKey).value_or(Form());
    // A missing or unreadable field becomes an empty string, which IsValid refuses by its length.
    const AesKey key{FromBase64(FieldOf(form, "aeskey")).value_or(""), FromBase64(FieldOf(form, "aesiv")).value_or("")};
    return key.IsValid() ? std::optional(key) : std::nullopt;
}

std::optional<std::string> SealForm(const Form& form, const AesKey& key) {
    return Seal(form, key);
}

std::optional<Form> OpenForm(std::string_view data, const AesKey& key) {
    const auto form = Open(data, key);
    return form && !FieldOf(*form, "nonce").empty() ? form : std::nullopt;
}

}  // namespace wire
