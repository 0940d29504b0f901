/*
 * Builds the hashes and common form fields that account requests carry, and holds a few helpers
 * for parsing, time text and scene changes. Both hashes append a key to the text and differ only
 * in which key they read from the account server's settings.
 */
#include "game/accounts/session/data_base_utils.h"

#include "game/accounts/session/data_base.h"
#include "game/ground/utility/utility_helper.h"
#include "online/accounts/keystile_data_base.h"
#include "wire/account_protocol.h"

std::string kx_DataBaseUtils::Md5Sum(std::string_view input) {
    return engine::ToUpper(wire::Signature(input, ""));
}
std::string kx_DataBaseUtils::SessionHash(const std::string& text) {
    // The key is read at each call, so hashes follow a new sign-in at once.
    return engine::ToLower(Md5Sum(text + online::kx_KeystileDataBase::Instance()->SecretKey));
}
std::string kx_DataBaseUtils::AppHash(const std::string& text) {
    return engine::ToLower(Md5Sum(text + online::kx_KeystileDataBase::Instance()->SecretKeyLocal));
}

// With the flag set a session must exist, because its LocalUser supplies both fields.
wire::Form kx_DataBaseUtils::CreateWWWForm(bool addBasicHash) {
    if (!addBasicHash) return {};
    const LoginUserInfo& user = kx_DataBase::Instance()->LocalUser;
    return {{"hash", SessionHash(user.LoginName)}, {"id", std::to_string(user.ID)}};
}

int kx_DataBaseUtils::ToInt(std::string_view text) {
    const auto number = engine::ParseInt(text);
    if (!number) Log::Warning("Can't parse this string: {}", text);
    return number.value_or(0);
}

std::string kx_DataBaseUtils::TimeFormat(float seconds) {
    const int minutes = engine::FloorToInt(seconds) / 60;
    // 93784 seconds are 1563 minutes, or 26 hours and 3 minutes, and come out as "02h:03m".
    return engine::Format("{0:D2}h:{1:D2}m", minutes / 60 % 24, minutes % 60);
}

void kx_DataBaseUtils::LoadLevel(int scene) {
    kx_UtilityHelper::LoadLevel(scene);
}
void kx_DataBaseUtils::LoadLevel(std::string_view scene) {
    kx_UtilityHelper::LoadLevel(scene);
}
