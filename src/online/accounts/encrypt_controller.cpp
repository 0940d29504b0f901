/*
 * Agrees on an AES key with the account server and seals forms with it. InitRSA settles the
 * session id and the script's address, then runs ExchangeKeys on the host, which makes the key,
 * seals it with the server's RSA key and posts it. EncryptForm uses the same key and session id,
 * so InitRSA has to come first.
 */
#include "online/accounts/encrypt_controller.h"

#include <cstring>

#include "online/accounts/keystile_data_base.h"
#include "online/http/http.h"
#include "wire/server_info.h"

namespace online {
namespace {

std::string NewSessionId() {
    std::uint64_t number = 0;
    std::memcpy(&number, wire::RandomBytes(sizeof number).data(), sizeof number);
    // Dropping one bit keeps the number within a signed 64-bit integer, at most
    // 9223372036854775807.
    return std::to_string(number >> 1);
}

}  // namespace

REGISTER_ASSET(EncryptController);

void EncryptController::Describe(engine::Type<EncryptController>& type) {
    type.Field("ScriptName", &EncryptController::ScriptName).Field("PublicKey", &EncryptController::PublicKey);
}

engine::AssetRef<EncryptController> EncryptController::Instance() {
    return engine::LoadAsset<EncryptController>("EncryptionHandler");
}

engine::RoutineHandle EncryptController::InitRSA(engine::Component& host, std::function<void(bool confirmed)> done) {
    // An id that is already there is kept, so a later exchange sends its new key under the same
    // session.
    if (session.empty()) session = NewSessionId();
    scriptURL = kx_KeystileDataBase::Instance()->UrlOf(ScriptName);
    return host.StartRoutine(ExchangeKeys(std::move(done)));
}

engine::Routine EncryptController::ExchangeKeys(std::function<void(bool confirmed)> done) {
    // Made before the first wait, so forms can be sealed while the exchange is still under way.
    aes_ = wire::AesKey::Generate();
    confirmed_ = false;

    std::string keyText = PublicKey, error;
    if (keyText.empty()) {
        const auto request = Http::Get(std::string(wire::kServerInfoPath));
        co_await request.Finished();
        error = request.Response().error;
        if (const auto info = wire::ServerInfo::FromJson(request.Response().body)) keyText = info->publicKey;
    }
    const auto serverKey = wire::RsaKey::FromPublicXml(keyText);
    // Without a readable server key nothing is posted, and an error from fetching it is kept for
    // the log.
    if (const auto data = serverKey ? wire::SealKey(aes_, *serverKey) : std::nullopt) {
        const wire::Form form = {{"set_key", "1"}, {"session_id", session}, {"data", *data}};
        const HttpOptions options{.headers = {{"Accept", "application/json"}}};
        const auto request = Http::PostForm(scriptURL, form, options);
        co_await request.Finished();
        // Replaces an error from the first request: once a key could be sealed, the answer to this
        // one decides.
        error = request.Response().error;
    } else if (error.empty()) {
        error = "the server has no usable key";
    }

    confirmed_ = error.empty();
    if (!confirmed_) engine::Log::Error("{} : {}", scriptURL, error);
    if (done) done(confirmed_);
}

std::optional<wire::Form> EncryptController::EncryptForm(wire::Form& form) const {
    // Added before sealing, so it travels inside the encrypted data, while the session id stays
    // readable beside it.
    form.emplace_back("nonce", wire::NewGuid());
    if (const auto data = wire::SealForm(form, aes_)) return wire::Form{{"session_id", session}, {"data", *data}};
    engine::Log::Error("An account request was not sent: there has been no key exchange");
    return std::nullopt;
}

}  // namespace online
