#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Encodings, digests and ciphers. Bytes are held in strings.
namespace wire {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower case.
std::string ToHex(std::string_view bytes);

/// From the system's strong source.
std::string RandomBytes(std::size_t count);
std::string RandomText(std::size_t length, std::string_view alphabet);
/// In the 36-character hyphenated form.
std::string NewGuid();

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// With HMAC-SHA1.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length);
/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// AES-256 in CBC mode with PKCS #7 padding.
struct AesKey {
    static constexpr std::size_t kKeyBytes = 32, kVectorBytes = 16;

    static AesKey Generate();
    bool IsValid() const { return key.size() == kKeyBytes && vector.size() == kVectorBytes; }
    /// Both give nothing with an invalid key.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view cipher) const;

    std::string key, vector;
};

/// An RSA-2048 key, used with PKCS #1 version 1.5 padding.
class RsaKey {
public:
    static RsaKey Generate();
    static std::optional<RsaKey> FromPrivatePem(std::string_view pem);
    /// `<RSAKeyValue><Modulus>...</Modulus><Exponent>...</Exponent></RSAKeyValue>`
    static std::optional<RsaKey> FromPublicXml(std::string_view xml);

    std::string ToPrivatePem() const;
    std::string ToPublicXml() const;
    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    explicit RsaKey(std::shared_ptr<void> key) : key_(std::move(key)) {}

    std::shared_ptr<void> key_;
};

}  // namespace wire
