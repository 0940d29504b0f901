/*
 * Wraps libsodium for Base64, random values and comparison, and OpenSSL for digests, key
 * derivation and AES. Input that may come from outside, such as text to decode or a cipher to
 * decrypt, gives an empty optional when it is bad. A library failure in the random source, a
 * digest or a derivation throws instead, since no caller could go on with a made-up result.
 */
#include "wire/crypto/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <cstring>
#include <stdexcept>

#include "wire/crypto/native.h"

namespace wire {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

void StartRandomSource() {
    // Repeated calls are fine: sodium_init gives 1 when it has already run, and only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the system has no random source");
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, kind, nullptr))
        throw std::runtime_error("no digest");
    return digest;
}

std::optional<std::string> RunAes(const AesKey& key, std::string_view input, bool encrypt) {
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, a whole block when the input already fills its last one: 32
    // bytes become 48.
    std::string output(input.size() + AesKey::kVectorBytes, '\0');
    int length = 0, last = 0;
    // The validity check must come first, because OpenSSL reads 32 and 16 bytes through these
    // pointers without knowing the strings' sizes.
    if (!key.IsValid() ||
        !EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key.key), Bytes(key.vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &length, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), Bytes(output) + length, &last)) {
        return std::nullopt;
    }
    output.resize(length + last);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
    // The encoded length counts a closing zero byte, which is dropped here: 3 bytes need 5 places
    // and give 4 characters.
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a line break, a space or anything left over
    // after the Base64 makes the whole text fail.
    if (sodium_base642bin(Bytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr, kBase64) !=
        0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string RandomBytes(std::size_t count) {
    StartRandomSource();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
    StartRandomSource();
    std::string text(length, '\0');
    // randombytes_uniform favours no symbol, as a plain remainder would. The alphabet must not be
    // empty.
    for (char& symbol : text) symbol = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

std::string NewGuid() {
    // 15 bytes give 30 digits, used as 8, 4, 3, 3 and 12. The fixed 4 and the one drawn from
    // "89ab" mark a random GUID and bring the count to 32.
    const std::string hex = ToHex(RandomBytes(15));
    return fmt::format("{}-{}-4{}-{}{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 3),
                       RandomText(1, "89ab"), hex.substr(15, 3), hex.substr(18));
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}
std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string derived(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(length), Bytes(derived))) {
        throw std::runtime_error("no key derivation");
    }
    return derived;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

AesKey AesKey::Generate() {
    return {RandomBytes(kKeyBytes), RandomBytes(kVectorBytes)};
}
std::optional<std::string> AesKey::Encrypt(std::string_view plain) const {
    return RunAes(*this, plain, true);
}
std::optional<std::string> AesKey::Decrypt(std::string_view cipher) const {
    return RunAes(*this, cipher, false);
}

}  // namespace wire
