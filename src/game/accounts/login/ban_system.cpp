#include "game/accounts/login/ban_system.h"

#include "engine/ui/rich_text.h"
#include "game/accounts/login/keystile.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/localization/localization.h"
#include "online/accounts/web_request.h"

REGISTER_COMPONENT(kx_BanSystem);

void kx_BanSystem::Describe(engine::Type<kx_BanSystem>& type) {
    type.Field("BannedUI", &kx_BanSystem::BannedUI, engine::Required)
        .Field("BannedText", &kx_BanSystem::BannedText, engine::Required);
}

void kx_BanSystem::OnStart() {
    BannedUI->SetSiblingIndex(std::numeric_limits<int>::max());
}

Routine kx_BanSystem::Download() {
    const Ref<kx_Keystile> login = kx_Keystile::Instance();
    login->ShowProgress(LocalizedText(login->FrostUI ? "checkingclient" : "checkingclientserver"));
    online::AccountRequest request(online::AccountRequest::Script::BanList, {{"typ", "0"}});
    co_await request.PostEnveloped();

    BanList.clear();
    if (request.Says(wire::BanLine::kHeader)) {
        // The header line has one field, so it is no record.
        for (const auto& line : request.Records<wire::BanLine>())
            BanList.Add({line.loginName, line.reason, line.address, line.bannedBy});
    } else if (request.Says(wire::BanLine::kNone)) {
        Log::Info("No banned users.");
    } else {
        request.LogRefusal();
    }
    if (!CheckAddress(login->currentIP)) login->OpenSignIn(LocalizedText("authenticatingprevious"));
}

bool kx_BanSystem::CheckAddress(const std::string& address) {
    bool banned = false;
    for (const BanUserInfo& ban : BanList) {
        if (ban.IP.empty() || ban.IP != address) continue;
        ShowBanScreen(ban);
        banned = true;
    }
    return banned;
}

bool kx_BanSystem::CheckBanAccount(const std::string& username) {
    const BanUserInfo* ban = BanList.Find([&](const BanUserInfo& entry) { return entry.User == username; });
    if (!ban) return false;
    Log::Info("Ban detected!");
    ShowBanScreen(*ban);
    return true;
}

void kx_BanSystem::ShowBanScreen(const BanUserInfo& ban) {
    BannedText->text = engine::Format(LocalizedText("bannedyou"), engine::EscapeRichText(ban.BannedBy),
                                      engine::EscapeRichText(ban.Reason));
    BannedUI->SetActive(true);
}
