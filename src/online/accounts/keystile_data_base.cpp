/*
 * Holds the account settings, builds the addresses of the server's scripts and keeps the
 * remembered login. GetUrl turns an enum value into a file name, which UrlOf joins to the host
 * path. RememberCredentials asks the credential store first and otherwise moves an entry over from
 * the preferences, which DecodeOlderEntry takes through Base64, AES and UTF-16. Both places use
 * the one key from GetRememberMeKey.
 */
#include "online/accounts/keystile_data_base.h"

#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "wire/crypto/crypto.h"

namespace online {
namespace {

// Part of how the key is derived: with any other count, entries that are already stored can no
// longer be decrypted.
constexpr int OlderEntryIterations = 1000;

std::optional<std::string> FromUtf16(std::string_view bytes) {
    // Each unit takes two bytes, so an odd length cannot be whole UTF-16 text.
    if (bytes.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t at) -> char32_t {
        // The low byte comes first: 41 00 in hex gives 0x41, the letter A. Without the casts, a
        // byte from 0x80 up would turn negative where char is signed and spoil the high bits.
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t character = unit(at);
        // A high surrogate is joined with the unit after it: D83D and DE00 give 0x10000 + (0x3D <<
        // 10 | 0x200) = 0x1F600. The length check keeps the last unit from reading past the end.
        if (character >= 0xD800 && character < 0xDC00 && at + 2 < bytes.size()) {
            at += 2;
            character = 0x10000 + ((character & 0x3FF) << 10 | (unit(at) & 0x3FF));
        }
        engine::AppendUtf8(text, character);
    }
    return text;
}

}  // namespace

REGISTER_ASSET(kx_KeystileDataBase);

void kx_KeystileDataBase::Describe(engine::Type<kx_KeystileDataBase>& type) {
    type.Field("PhpHostPath", &kx_KeystileDataBase::PhpHostPath)
        .Field("SecretKey", &kx_KeystileDataBase::SecretKey)
        .Field("SecretKeyLocal", &kx_KeystileDataBase::SecretKeyLocal)
        .Field("RememberSalt", &kx_KeystileDataBase::RememberSalt)
        .Field("OnLoginLoadLevel", &kx_KeystileDataBase::OnLoginLoadLevel)
        .Field("OfflineLoadLevel", &kx_KeystileDataBase::OfflineLoadLevel)
        .Field("CheckGameVersion", &kx_KeystileDataBase::CheckGameVersion)
        .Field("AutomaticallyLoadScene", &kx_KeystileDataBase::AutomaticallyLoadScene)
        .Field("UpdateIP", &kx_KeystileDataBase::UpdateIP)
        .Field("DetectBan", &kx_KeystileDataBase::DetectBan)
        .Field("RequiredEmailVerification", &kx_KeystileDataBase::RequiredEmailVerification)
        .Field("CanRegisterSameEmail", &kx_KeystileDataBase::CanRegisterSameEmail)
        .Field("BanComprobationInMid", &kx_KeystileDataBase::BanComprobationInMid)
        .Field("PlayerCanChangeNick", &kx_KeystileDataBase::PlayerCanChangeNick)
        .Field("ForceLoginScene", &kx_KeystileDataBase::ForceLoginScene)
        .Field("MinPasswordLenght", &kx_KeystileDataBase::MinPasswordLenght)
        .Field("CheckBanEach", &kx_KeystileDataBase::CheckBanEach)
        .Field("FilterUserNames", &kx_KeystileDataBase::FilterUserNames)
        .Field("rememberMeBehave", &kx_KeystileDataBase::rememberMeBehave)
        .Field("LoginPhp", &kx_KeystileDataBase::LoginPhp)
        .Field("RegisterPhp", &kx_KeystileDataBase::RegisterPhp)
        .Field("DataBasePhp", &kx_KeystileDataBase::DataBasePhp)
        .Field("RankingPhp", &kx_KeystileDataBase::RankingPhp)
        .Field("InitPhp", &kx_KeystileDataBase::InitPhp)
        .Field("BanListPhp", &kx_KeystileDataBase::BanListPhp)
        .Field("BanPhp", &kx_KeystileDataBase::BanPhp)
        .Field("ResetPassword", &kx_KeystileDataBase::ResetPassword)
        .Field("ChangePassword", &kx_KeystileDataBase::ChangePassword)
        .Field("RequestUser", &kx_KeystileDataBase::RequestUser)
        .Field("SupportPhp", &kx_KeystileDataBase::SupportPhp)
        .Field("DataBaseCreator", &kx_KeystileDataBase::DataBaseCreator)
        .Field("ClanPhp", &kx_KeystileDataBase::ClanPhp)
        .Field("ShopPhp", &kx_KeystileDataBase::ShopPhp)
        .Field("FullLogs", &kx_KeystileDataBase::FullLogs)
        .Field("UserNameFilters", &kx_KeystileDataBase::UserNameFilters);
}

engine::AssetRef<kx_KeystileDataBase> kx_KeystileDataBase::Instance() {
    return engine::LoadAsset<kx_KeystileDataBase>("LoginSettings");
}

std::string kx_KeystileDataBase::GetUrl(URLType type) {
    // The order has to match the values of URLType, since the value is the index: 0 picks LoginPhp
    // and 1 RegisterPhp. A new script goes to the same place in both.
    const engine::List<std::string> scripts = {LoginPhp,   RegisterPhp,     DataBasePhp,   RankingPhp,     InitPhp,
                                               BanListPhp, BanPhp,          ResetPassword, ChangePassword, RequestUser,
                                               SupportPhp, DataBaseCreator, ClanPhp,       ShopPhp};
    const int index = static_cast<int>(type);
    // An index outside the list gives "None.php" instead of failing. With a host path of "/php"
    // and a script named "login" the result is "/php/login.php".
    const std::string url = UrlOf((scripts.HasIndex(index) ? scripts[index] : "None") + ".php");
    // Only a message: the address is returned either way. A path that starts with a slash passes
    // as well as a full address, but a space anywhere does not.
    if (!(url.starts_with('/') || url.starts_with("http://") || url.starts_with("https://")) ||
        engine::Contains(url, " ")) {
        engine::Log::Info(
            "URL is not well formed, please check if your php script have the same name and have assign the host "
            "path.");
    }
    return url;
}

std::string kx_KeystileDataBase::UrlOf(std::string_view file) {
    // The slash is written back to the setting, so later calls find it there. An empty host path
    // becomes "/".
    if (!PhpHostPath.ends_with('/')) PhpHostPath += '/';
    return PhpHostPath + std::string(file);
}

bool kx_KeystileDataBase::FilterName(std::string_view userName) const {
    // Both sides are put in lower case and the word may stand anywhere, so the filter "bad" also
    // matches "SinBadge". The FilterUserNames switch is not looked at here.
    const std::string name = engine::ToLower(userName);
    return UserNameFilters.Exists(
        [&](const std::string& word) { return engine::Contains(name, engine::ToLower(word)); });
}

std::string kx_KeystileDataBase::RememberCredentials() const {
    const std::string key = GetRememberMeKey();
    // What the store holds wins, so an entry left in the preferences is not even decoded.
    if (const auto stored = engine::CredentialStore::Get(key)) return *stored;
    if (!engine::Preferences::HasKey(key)) return {};

    const auto value = DecodeOlderEntry(engine::Preferences::GetString(key));
    // The old entry goes once it has been stored or if it cannot be decoded. If storing fails it
    // stays for another try at the next call, and the caller still gets the value.
    if (!value || engine::CredentialStore::Set(key, *value)) engine::Preferences::DeleteKey(key);
    return value.value_or("");
}

std::optional<std::string> kx_KeystileDataBase::DecodeOlderEntry(const std::string& entry) const {
    using wire::AesKey;
    // One derivation yields both parts: the first kKeyBytes are the key and the rest is the
    // vector. Changing either setting or the split makes the stored entries unreadable.
    const std::string derived =
        wire::Pbkdf2(SecretKeyLocal, RememberSalt, OlderEntryIterations, AesKey::kKeyBytes + AesKey::kVectorBytes);
    // Base64 has no spaces but does have plus signs, which URL decoding turns into spaces: "A B"
    // is read as "A+B".
    auto bytes = wire::FromBase64(engine::Replace(entry, " ", "+"));
    // A step that fails leaves `bytes` empty, and the result is then nothing rather than
    // half-decoded text.
    if (bytes) bytes = AesKey{derived.substr(0, AesKey::kKeyBytes), derived.substr(AesKey::kKeyBytes)}.Decrypt(*bytes);
    return bytes ? FromUtf16(*bytes) : std::nullopt;
}

void kx_KeystileDataBase::SetRememberCredentials(std::string_view value) const {
    // An older entry in the preferences may stay, as RememberCredentials reads the store before
    // it.
    engine::CredentialStore::Set(GetRememberMeKey(), value);
}

void kx_KeystileDataBase::DeleteRememberCredentials() const {
    engine::CredentialStore::Remove(GetRememberMeKey());
    // Both places have to be cleared: an entry left in the preferences would be moved back into
    // the store by the next RememberCredentials.
    engine::Preferences::DeleteKey(GetRememberMeKey());
}

std::string kx_KeystileDataBase::GetRememberMeKey() {
    // Depends on the title, so logins remembered under one title are not found after it changes.
    // The title "My Game" gives "My Game.login.remember".
    return engine::Options().title + ".login.remember";
}

}  // namespace online
