#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "online/accounts/encrypt_controller.h"
#include "online/accounts/keystile_data_base.h"
#include "online/accounts/web_request.h"

void kx_LobbyUIField::GoOnline() {
    SetLoading(kx_Localization::Instance()->GetText("loading"));
    const std::string remembered = online::kx_KeystileDataBase::Instance()->RememberCredentials();
    const auto colon = remembered.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == remembered.size()) {
        StopLoading();
        return ShowModal(LocalizedText("loginerror"), LocalizedText("nocredentials"));
    }
    StartRoutine(Relogin(remembered.substr(0, colon), remembered.substr(colon + 1)));
}

Routine kx_LobbyUIField::Relogin(std::string user, std::string password) {
    const auto settings = online::kx_KeystileDataBase::Instance();
    online::AccountRequest init(online::AccountRequest::Script::Init);
    co_await init.Get();
    std::string address;
    if (const auto reply = init.Record<wire::InitReply>()) address = reply->address;
    if (init.Arrived() && settings->FullLogs) Log::Info("IP Result: {}", init.Reply());
    // The server may never have had this run's keys: the menu was started offline.
    const auto keys = online::EncryptController::Instance();
    co_await keys->InitRSA(*this).Finished();
    online::AccountRequest login(online::AccountRequest::Script::Login, {{"name", user}, {"password", password}});
    if (keys->IsConfirmed()) co_await login.PostEnveloped();
    if (!keys->IsConfirmed() || !login.Arrived()) {
        Log::Warning("Web request error");
        StopLoading();
        co_return ShowModal(LocalizedText("loginerror"), LocalizedText("reloginfailed"));
    }
    Ref<kx_DataBase> session = kx_DataBase::Instance();
    if (!session && DataBasePrefab) {
        session = engine::Instantiate(DataBasePrefab)->GetComponent<kx_DataBase>();
    }
    if (!session || !session->AcceptSignIn(login, address, password)) {
        StopLoading();
        co_return ShowModal(LocalizedText("connectionerror"), LocalizedText("reconnectfailed"));
    }
    OfflineState::PlayWithoutService(false);
    kx_UtilityHelper::LoadLevelAsync(kx_GameData::Instance()->MainMenuScene);
}
