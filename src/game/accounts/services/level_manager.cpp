#include "game/accounts/services/level_manager.h"

#include "engine/ui/sprite.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/services/account_services.h"
#include "online/realtime/network.h"

namespace {

/// The account's level for the folders below the accounts.
class LevelAnswers final : public kx_AccountServices {
public:
    LevelAnswers() { Install(*this); }
    int LocalLevelID() const override { return kx_LevelManager::Instance()->GetLevelID(); }
};

const LevelAnswers Answers;

}  // namespace

REGISTER_ASSET(kx_LevelManager);

void LevelInfo::Describe(engine::Type<LevelInfo>& type) {
    type.Field("Name", &LevelInfo::Name)
        .Field("ScoreNeeded", &LevelInfo::ScoreNeeded)
        .Field("Icon", &LevelInfo::Icon)
        .Field("LevelID", &LevelInfo::LevelID);
}

std::string LevelInfo::Label() const {
    return engine::Format("{0} {1}", engine::ToUpper(kx_Localization::Instance()->GetText("level")), LevelID);
}

void kx_LevelManager::Describe(engine::Type<kx_LevelManager>& type) {
    type.Field("Levels", &kx_LevelManager::Levels)
        .Field("UpdateLevelsInMidGame", &kx_LevelManager::UpdateLevelsInMidGame);
}

AssetRef<kx_LevelManager> kx_LevelManager::Instance() {
    return engine::LoadAsset<kx_LevelManager>("LevelManager");
}

int kx_LevelManager::GetLevelID(int score) const {
    if (Levels.empty()) Log::Warning("There is not levels setup yet!");
    const auto above = std::ranges::upper_bound(Levels, score, {}, &LevelInfo::ScoreNeeded);
    return std::max(static_cast<int>(above - Levels.begin()) - 1, 0);
}

float kx_LevelManager::ProgressOf(int score) const {
    return engine::Clamp01(static_cast<float>(score) /
                           static_cast<float>(std::max(GetNextLevel(score).ScoreNeeded, 1)));
}

const LevelInfo* kx_LevelManager::GetLevel() const {
    return Levels.empty() ? nullptr : &GetLevel(GetSavedScore());
}

const LevelInfo* kx_LevelManager::GetPlayerLevelInfo(const online::Player& player) const {
    if (Levels.empty()) return nullptr;
    // Both numbers come from another player, so their sum may not fit.
    const long total = player.Properties().Get<int>(PlayerKeys::TotalScore, 0);
    const long match = UpdateLevelsInMidGame ? kx_Extensions::GetPlayerScore(player) : 0;
    return &GetLevel(static_cast<int>(std::clamp<long>(total + match, 0, std::numeric_limits<int>::max())));
}

int kx_LevelManager::GetSavedScore() {
    const auto session = kx_DataBase::Instance();
    return session ? session->LocalUser.Score : 0;
}

int kx_LevelManager::GetRuntimeLocalScore() {
    return GetSavedScore() + kx_Extensions::GetPlayerScore(online::Network::LocalPlayer());
}
