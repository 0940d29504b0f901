#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace KRTA::PlayerSelector {

/// Where the operator is chosen: at each spawn in the match, or once per team in the menu.
NAMED_ENUM(PSType, InMatch, InLobby);

/// One operator: a player character with its own picture and network template.
struct kx_PlayerSelectorInfo {
    static void Describe(engine::Type<kx_PlayerSelectorInfo>& type);

    bool isEquipedOne() const;

    std::string Name;
    int Price = 0;
    AssetRef<engine::Sprite> Preview;
    /// The template that is spawned over the network.
    Ref<Object> Prefab;
    /// Its place in `AllPlayers` and the side it was listed for, written when a team's list is built.
    int ID = 0;
    Team team = Team::None;
};

/// The asset "PlayerSelector": every operator, those that each side may use, and where the choice is made.
class kx_PlayerSelectorData : public engine::Asset {
public:
    static constexpr const char* OPERATORS_KEY = "krta.operators";
    static constexpr const char* FAV_TEAM_KEY = "krta.operators.favteam";

    static void Describe(engine::Type<kx_PlayerSelectorData>& type);
    static AssetRef<kx_PlayerSelectorData> Instance();

    /// The team's `id`th operator; its first when the team lists none at that place.
    kx_PlayerSelectorInfo& GetPlayer(Team team, int id);
    /// The operator at that place; the first when there is none.
    kx_PlayerSelectorInfo& GetPlayerByIndex(int id);
    /// The team's operators in display order, each marked with its place and the team.
    List<kx_PlayerSelectorInfo*> GetPlayerList(Team team);
    int GetPlayerID(std::string_view name) const;
    List<std::string> AllPlayerStringList() const;
    /// A side without a list of its own (free-for-all) shows Team1's operators in the menu.
    const List<int>& ListOf(Team team) const;

    /// The stored choice of the team. Nothing stored, or a choice that the team may not use, gives the team's first
    /// operator.
    static int GetTeamOperatorID(Team team);
    static void SetTeamOperator(int operatorID, Team team);
    /// A player without a side wears the choice of his favourite team.
    kx_PlayerSelectorInfo& GetSelectedPlayerFromTeam(Team team);
    static Team GetFavoriteTeam();
    static void SetFavoriteTeam(Team team);
    /// Raised when a team's operator or the favourite team is stored.
    static inline Event<> OnChoiceChanged;

    List<kx_PlayerSelectorInfo> AllPlayers;
    List<int> Team1Players, Team2Players, FFAPlayers;
    PSType PlayerSelectorMode = PSType::InLobby;

private:
    void OnLoaded() override;
};

}  // namespace KRTA::PlayerSelector
