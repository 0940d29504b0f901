/*
 * Keeps a HUD row of faces for each team in step with the round, beside the scores and the
 * countdown text. InstancePlayers rebuilds the faces from the network's player list, and
 * InstancePlayersFromServer does the same and then recolours them from a list of living actors.
 * Each face is a copied object whose name is the player's actor number, and by that name a later
 * death finds its face. The copies are held in cacheHolders, which is emptied before a rebuild.
 */
#include "game/match/modes/round_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/player/hud/player_ui_bank.h"

using online::Network;

namespace {

constexpr Color DeadColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color OwnColor{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void RoundPlayersPanel::Describe(engine::Type<RoundPlayersPanel>& type) {
    type.Field("Content", &RoundPlayersPanel::Content, engine::Required)
        .Field("WaitingForRoundUI", &RoundPlayersPanel::WaitingForRoundUI, engine::Required)
        .Field("RoundStateText", &RoundPlayersPanel::RoundStateText, engine::Required)
        .Field("Team1ScoreText", &RoundPlayersPanel::Team1ScoreText, engine::Required)
        .Field("Team2ScoreText", &RoundPlayersPanel::Team2ScoreText, engine::Required)
        .Field("ScoreUI", &RoundPlayersPanel::ScoreUI, engine::Required)
        .Field("PlayerHolderUI", &RoundPlayersPanel::PlayerHolderUI, engine::Required)
        .Field("Team1Panel", &RoundPlayersPanel::Team1Panel, engine::Required)
        .Field("Team2Panel", &RoundPlayersPanel::Team2Panel, engine::Required)
        .Field("Team1FaceSprite", &RoundPlayersPanel::Team1FaceSprite)
        .Field("Team2FaceSprite", &RoundPlayersPanel::Team2FaceSprite);
}

// The scores appear at once only if a match is already running; otherwise ScoreUI stays hidden
// until InstancePlayers turns it on.
void RoundPlayersPanel::OnStart() {
    ShowRoundState("");
    const auto manager = kx_GameManager::Instance();
    const bool playing = manager && manager->GameMatchState == MatchState::Playing;
    if (playing) ShowScoresFromRoom();
    ScoreUI->SetActive(playing);
}

void RoundPlayersPanel::Hide() {
    Content->SetActive(false);
}

void RoundPlayersPanel::CleanCache() {
    for (const Ref<Object>& holder : cacheHolders) engine::Destroy(holder);
    cacheHolders.clear();
}

// The object name doubles as the lookup key: player 7 gets a holder named "7", which SetFaceColor
// parses back, so renaming holders would break the recolouring. Without a face sprite the
// template's own image stays and only the team colour is applied.
void RoundPlayersPanel::AddFaces(Team team, const AssetRef<engine::Sprite>& face, const Ref<Object>& panel) {
    for (const online::Player& player : kx_Extensions::GetPlayersInTeam(Network::PlayerList(), team)) {
        const Ref<Object> holder = engine::InstantiateUnder(PlayerHolderUI, panel);
        holder->SetName(std::to_string(player.ActorNumber()));
        holder->SetActive(true);
        if (const auto image = holder->GetComponent<engine::Image>()) {
            if (face) image->sprite = face;
            image->color = kx_Extensions::GetTeamColor(team);
        }
        cacheHolders.Add(holder);
    }
}

void RoundPlayersPanel::InstancePlayers() {
    CleanCache();
    AddFaces(Team::Team1, Team1FaceSprite, Team1Panel);
    AddFaces(Team::Team2, Team2FaceSprite, Team2Panel);
    ShowScoresFromRoom();
    ScoreUI->SetActive(true);
}

void RoundPlayersPanel::InstancePlayersFromServer(const List<int>& alivePlayers) {
    InstancePlayers();
    const int local = Network::LocalPlayer().ActorNumber();
    for (const Ref<Object>& holder : cacheHolders) {
        const auto actor = engine::ParseInt(holder->Name());
        if (!actor) continue;
        // The local player is tested first, so he is grey even when he is missing from
        // alivePlayers. With faces 1, 2, 3 and 4, local player 4 and alivePlayers {1, 3}, face 2
        // turns red, 4 turns grey, and 1 and 3 keep their team's colour.
        if (*actor == local) {
            SetFaceColor(*actor, OwnColor);
        } else if (!alivePlayers.Contains(*actor)) {
            SetFaceColor(*actor, DeadColor);
        }
    }
}

void RoundPlayersPanel::OnPlayerDeath(const online::Player& player) {
    SetFaceColor(player.ActorNumber(), DeadColor);
}

// Actor numbers are taken as unique, so the search stops at the first match. For a player without
// a face, such as one who joined after the faces were built, nothing changes.
void RoundPlayersPanel::SetFaceColor(int actorNumber, Color color) {
    for (const Ref<Object>& holder : cacheHolders) {
        if (engine::ParseInt(holder->Name()) != actorNumber) continue;
        if (const auto image = holder->GetComponent<engine::Image>()) image->color = color;
        return;
    }
}

void RoundPlayersPanel::SetScores(int team1, int team2) {
    Team1ScoreText->text = std::to_string(team1);
    Team2ScoreText->text = std::to_string(team2);
}

void RoundPlayersPanel::ShowScoresFromRoom() {
    const auto& room = Network::CurrentRoom();
    SetScores(kx_Extensions::GetRoomScore(room, Team::Team1), kx_Extensions::GetRoomScore(room, Team::Team2));
}

void RoundPlayersPanel::ShowRoundState(const std::string& text) {
    RoundStateText->text = text;
    RoundStateText->Self().SetActive(!text.empty());
}

void kx_EliminationUI::Describe(engine::Type<kx_EliminationUI>& type) {
    type.Base<RoundPlayersPanel>();
}

Ref<kx_EliminationUI> kx_EliminationUI::Instance() {
    return engine::Singleton<kx_EliminationUI>(engine::Inactive::Include);
}

void kx_EliminationUI::Init() {
    Content->SetActive(true);
    const auto playerUI = kx_UIReferences::Instance()->PlayerUI();
    if (playerUI->MaxKillsUI) playerUI->MaxKillsUI->SetActive(false);
}

REGISTER_COMPONENT(kx_EliminationUI);
