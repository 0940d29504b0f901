#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

struct BanUserInfo {
    std::string User, Reason, IP, BannedBy;
};

/// Downloads the ban list in the login scene and shows the ban screen to a banned address or account.
class kx_BanSystem : public engine::Component {
public:
    static void Describe(engine::Type<kx_BanSystem>& type);

    /// Goes on with the login scene's automatic sign-in unless this address is banned.
    void Process() { StartRoutine(Download()); }
    bool CheckBanAccount(const std::string& username);

    Ref<Object> BannedUI;
    Ref<engine::Text> BannedText;
    List<BanUserInfo> BanList;

private:
    void OnStart() override;
    Routine Download();
    bool CheckAddress(const std::string& address);
    void ShowBanScreen(const BanUserInfo& ban);
};
