#pragma once

#include "game/ground/update/realtime_helper.h"

namespace engine {
class Text;
}
struct MatchResults;

/// The results screen of a game of one match.
class kx_GameFinish : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_GameFinish>& type);
    static Ref<kx_GameFinish> Instance();

    /// Works the local player's results out, as the match ends.
    void CollectData();
    /// Shows them, and leaves the room after a minute.
    void Show();
    void GoToLobby();
    void AutoLeave() { GoToLobby(); }

    Ref<Object> Content;
    Ref<engine::Text> PlayerNameText, KillsText, DeathsText, ScoreText, KDRText, TimePlayedText, WinScoreText;
    Ref<engine::Text> HeadshotsText, TotalScoreText, CoinsText;
    /// The results have gone to the account, so leaving must not add them again.
    bool isSaved = false;

private:
    void Settle(MatchResults results);
    void WriteTexts(const MatchResults& results);
};
