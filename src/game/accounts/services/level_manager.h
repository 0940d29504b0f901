#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}
namespace online {
class Player;
}

/// One rung of the ladder.
struct LevelInfo {
    static void Describe(engine::Type<LevelInfo>& type);

    std::string Name = "Level";
    int ScoreNeeded = 0;
    AssetRef<engine::Sprite> Icon;
    /// The number that players see: the index in the ladder, from 0.
    int LevelID = 0;

    /// "LEVEL n" in the chosen language, as the menus and the profile show it.
    std::string Label() const;
};

/// The asset "LevelManager": the ladder that players climb by their account's total score.
class kx_LevelManager : public engine::Asset {
public:
    static void Describe(engine::Type<kx_LevelManager>& type);
    static AssetRef<kx_LevelManager> Instance();

    int GetLevelID(int score) const;
    int GetLevelID() const { return Levels.empty() ? 0 : GetLevelID(GetSavedScore()); }
    const LevelInfo& GetLevel(int score) const { return Levels[GetLevelID(score)]; }
    /// The last level has itself as the next.
    const LevelInfo& GetNextLevel(int score) const {
        return Levels[std::min(GetLevelID(score) + 1, Levels.Count() - 1)];
    }
    /// The score as a share of what the next level needs, 0 to 1.
    float ProgressOf(int score) const;
    /// Both are null while the ladder is empty.
    const LevelInfo* GetLevel() const;
    const LevelInfo* GetPlayerLevelInfo(const online::Player& player) const;

    static int GetSavedScore();
    /// With the score of the running match.
    static int GetRuntimeLocalScore();

    /// Notes the level before a match, so that Check can tell a rise after it.
    void GetInfo() { LastLevel = GetLevelID(); }
    void Check(int score) { isNewLevel |= GetLevelID(score) > LastLevel; }
    void Refresh() { isNewLevel = false; }

    /// By ascending `ScoreNeeded`.
    List<LevelInfo> Levels;
    bool UpdateLevelsInMidGame = true;
    bool isNewLevel = false;
    int LastLevel = 0;
};
