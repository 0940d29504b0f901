/*
 * Makes, reads, writes and uses RSA keys through OpenSSL. Whichever way a key arrives, Share takes
 * ownership of it, and copies of an RsaKey then share the one native key until the last is gone.
 * Private keys travel as PEM and public ones as XML, whose elements hold Base64 of big-endian
 * numbers. Encrypt and Decrypt differ only in the pair of OpenSSL functions they pass to Run.
 */
#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>

#include "wire/crypto/crypto.h"
#include "wire/crypto/native.h"

namespace wire {
namespace {

constexpr int kBits = 2048;
using Number = Owned<BIGNUM, BN_free>;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

std::shared_ptr<void> Share(EVP_PKEY* key) {
    // The conversion to shared_ptr<void> keeps EVP_PKEY_free as the deleter, so crypto.h needs no
    // OpenSSL type.
    return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}
EVP_PKEY* Native(const std::shared_ptr<void>& key) {
    return static_cast<EVP_PKEY*>(key.get());
}

Number ReadElement(std::string_view xml, std::string_view name) {
    const std::string opening = fmt::format("<{}>", name);
    const std::size_t start = xml.find(opening);
    if (start == xml.npos) return {};
    xml.remove_prefix(start + opening.size());
    // The value runs to the next '<', or to the end of the text if there is none.
    const auto bytes = FromBase64(xml.substr(0, xml.find('<')));
    return Number(bytes ? BN_bin2bn(Bytes(*bytes), static_cast<int>(bytes->size()), nullptr) : nullptr);
}

std::string WriteElement(const EVP_PKEY* key, const char* parameter) {
    BIGNUM* value = nullptr;
    // Given a null pointer, OpenSSL allocates the number itself and the caller must free it, hence
    // the owner right below.
    if (!EVP_PKEY_get_bn_param(key, parameter, &value)) throw std::runtime_error("not an RSA key");
    const Number owned(value);
    // The size leaves out leading zero bytes: the exponent 65537 takes three, 01 00 01, and is
    // written as "AQAB".
    std::string bytes(BN_num_bytes(value), '\0');
    BN_bn2bin(value, Bytes(bytes));
    return ToBase64(bytes);
}

std::optional<std::string> Run(EVP_PKEY* key, std::string_view input, auto start, auto run) {
    const Context context(EVP_PKEY_CTX_new(key, nullptr));
    // Goes into the operation as the room available and comes out as the bytes written. A 2048-bit
    // key gives 256 bytes when encrypting, while decrypting gives fewer, so the output is cut to
    // it afterwards.
    std::size_t length = EVP_PKEY_get_size(key);
    std::string output(length, '\0');
    // The padding can be set only once the context has been started for its operation, so the
    // order of these calls matters.
    if (start(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        run(context.get(), Bytes(output), &length, Bytes(input), input.size()) <= 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

}  // namespace

RsaKey RsaKey::Generate() {
    EVP_PKEY* key = EVP_RSA_gen(kBits);
    if (!key) throw std::runtime_error("cannot make an RSA key");
    return RsaKey(Share(key));
}

std::optional<RsaKey> RsaKey::FromPrivatePem(std::string_view pem) {
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr);
    return key ? std::optional(RsaKey(Share(key))) : std::nullopt;
}

std::optional<RsaKey> RsaKey::FromPublicXml(std::string_view xml) {
    const Number modulus = ReadElement(xml, "Modulus"), exponent = ReadElement(xml, "Exponent");
    // Refuses a missing or undecodable element and a modulus shorter than 2048 bits; a longer one
    // is accepted.
    if (!modulus || !exponent || BN_num_bits(modulus.get()) < kBits) return std::nullopt;
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    // The builder keeps only a reference to each number, so both must live until
    // OSSL_PARAM_BLD_to_param has run.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) <= 0 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) <= 0) {
        return std::nullopt;
    }
    return RsaKey(Share(key));
}

std::string RsaKey::ToPrivatePem() const {
    const Owned<BIO, BIO_free> sink(BIO_new(BIO_s_mem()));
    // No cipher or passphrase is given, so the PEM holds the key unencrypted.
    if (!PEM_write_bio_PrivateKey(sink.get(), Native(key_), nullptr, nullptr, 0, nullptr, nullptr))
        throw std::runtime_error("not a private key");
    char* text = nullptr;
    const long length = BIO_get_mem_data(sink.get(), &text);
    // The text belongs to the sink, which is freed on return, so it is copied out by its length.
    return std::string(text, length);
}

std::string RsaKey::ToPublicXml() const {
    return fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent></RSAKeyValue>",
                       WriteElement(Native(key_), OSSL_PKEY_PARAM_RSA_N),
                       WriteElement(Native(key_), OSSL_PKEY_PARAM_RSA_E));
}

std::optional<std::string> RsaKey::Encrypt(std::string_view plain) const {
    return Run(Native(key_), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}
std::optional<std::string> RsaKey::Decrypt(std::string_view cipher) const {
    return Run(Native(key_), cipher, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

}  // namespace wire
