#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "wire/account_protocol.h"

namespace online {

/// The asset "EncryptionHandler": agrees on a key with the account server and puts forms into encrypted envelopes.
class EncryptController : public engine::Asset {
public:
    static void Describe(engine::Type<EncryptController>& type);
    static engine::AssetRef<EncryptController> Instance();

    /// Makes new keys at once and sends them on `host`. When the routine has finished, IsConfirmed tells how it went,
    /// and `done` is told the same, if `host` is still there.
    engine::RoutineHandle InitRSA(engine::Component& host, std::function<void(bool confirmed)> done = {});
    bool HasKeys() const { return aes_.IsValid(); }
    /// Whether the server has received the current keys.
    bool IsConfirmed() const { return confirmed_; }

    /// Adds "nonce" to the form. Nothing, with an error in the log, before the first InitRSA.
    std::optional<wire::Form> EncryptForm(wire::Form& form) const;

    std::string ScriptName = "encrypt.php";
    /// The server's key as `RSAKeyValue` XML. Empty: the one that the game's server publishes.
    std::string PublicKey;
    std::string session, scriptURL;

private:
    engine::Routine ExchangeKeys(std::function<void(bool confirmed)> done);

    wire::AesKey aes_;
    bool confirmed_ = false;
};

}  // namespace online
