#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"
#include "online/realtime/player.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The panel of a mode played in rounds without respawn: a face for every player of the round, red once he is dead,
/// the two scores, the countdown between rounds and the notice of a player who waits for the next round.
class RoundPlayersPanel : public engine::Component {
public:
    static void Describe(engine::Type<RoundPlayersPanel>& type);

    void InstancePlayers();
    /// The round's faces; those not alive are red and the local player's own is grey.
    void InstancePlayersFromServer(const List<int>& alivePlayers);
    void OnPlayerDeath(const online::Player& player);
    void CleanCache();
    void SetScores(int team1, int team2);
    void ShowScoresFromRoom();
    /// Empty when the countdown is hidden.
    void ShowRoundState(const std::string& text);
    void Hide();

    Ref<Object> Content;
    Ref<Object> WaitingForRoundUI;
    Ref<engine::Text> RoundStateText, Team1ScoreText, Team2ScoreText;
    Ref<Object> ScoreUI;
    /// Copied for every face; its image takes the team's sprite.
    Ref<Object> PlayerHolderUI;
    Ref<Object> Team1Panel, Team2Panel;
    AssetRef<engine::Sprite> Team1FaceSprite, Team2FaceSprite;
    List<Ref<Object>> cacheHolders;

protected:
    void OnStart() override;
    void SetFaceColor(int actorNumber, Color color);
    void AddFaces(Team team, const AssetRef<engine::Sprite>& face, const Ref<Object>& panel);
};

class kx_EliminationUI : public RoundPlayersPanel {
public:
    static void Describe(engine::Type<kx_EliminationUI>& type);
    static Ref<kx_EliminationUI> Instance();

    void Init();
};
