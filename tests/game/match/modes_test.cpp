/*
 * Plays two game modes in an offline room and drives their singletons directly: cover point
 * through the text that hands the state of the bases to a newcomer, demolition through the touch
 * defuse button. Both fixtures put the game mode in the room properties, enter the room and then
 * open the scene, in that order, before a test asks for an Instance.
 */
#include "game/match/modes/cover_point.h"
#include "game/match/modes/cover_point_base.h"
#include "game/match/modes/demolition.h"
#include "tests/game/offline_room.h"

namespace {

class CoverPointLines : public OfflineRoomTest {
protected:
    void SetUp() override {
        RoomProperties room;
        room.gameMode = GameMode::CP;
        EnterRoom(room);
        Open("ProvingGround");
        Step(3);
    }
    static kx_CoverPoint& Mode() { return *kx_CoverPoint::Instance(); }
};

TEST_F(CoverPointLines, ANewcomerGetsOneLinePerBaseAndShowsWhatTheyTell) {
    // Two lines go in and three come out: a base that got no line is written as 0|0||. The list
    // 7,12 holds player ids, which is why 12 is found in the owner team below.
    Mode().ApplySyncData("3|1|7,12|\n0|0||\n");
    EXPECT_EQ(Mode().BuildSyncData(), "3|1|7,12|\n0|0||\n0|0||\n");
    const kx_CPBaseInfo& first = Mode().objetivePoints[0];
    EXPECT_EQ(first.TeamOwner, Team::Team1);
    EXPECT_EQ(first.pointStatus, CovertPointStatus::Taked);
    EXPECT_TRUE(first.OwnerTeamContainPlayer(12));
    // No capture starts from the lines.
    EXPECT_FALSE(first.pointBase->isTaking());
}

TEST_F(CoverPointLines, MalformedLinesAndLinesBeyondTheBasesChangeNothing) {
    const std::string untouched = Mode().BuildSyncData();
    // A well-formed line has three bars, so "3|1" has too few and "3|1|||" too many. The last
    // string has three good lines and a fourth for a base that does not exist.
    for (const char* data :
         {"9|1||\n", "3|7||\n", "3|1|7,x|\n", "3|1\n", "3|1|||\n", "x|y|z|w\n", "0|0||\n0|0||\n0|0||\n3|1||\n"}) {
        Mode().ApplySyncData(data);
        EXPECT_EQ(Mode().BuildSyncData(), untouched) << data;
    }
}

}  // namespace

namespace {

class DemolitionButtons : public OfflineRoomTest {
protected:
    void SetUp() override {
        RoomProperties room;
        room.gameMode = GameMode::DM;
        EnterRoom(room);
        Open("ProvingGround");
        Step(3);
    }
    static kx_DemolitionBombManager& Bombs() { return *kx_DemolitionBombManager::Instance(); }
    /// The touch button's press while the player looks at the bomb.
    static void PressDefuseOnSight() {
        kx_Demolition::Instance()->bombInSight = true;
        Bombs().PressDefuse();
    }
};

TEST_F(DemolitionButtons, TheTouchDefuseButtonDefusesAnArmedBombButNotOneThatHasGoneOff) {
    Bombs().Bomb->bombStatus = kx_DemolitionBomb::BombStatus::Actived;
    PressDefuseOnSight();
    EXPECT_TRUE(Bombs().IsDefusing());
    Bombs().ReleaseDefuse();
    EXPECT_FALSE(Bombs().IsDefusing());

    // The release above comes first, so that a defusing seen from here on could only stem from the
    // second press.
    Bombs().Bomb->SetDetonated();
    PressDefuseOnSight();
    EXPECT_FALSE(Bombs().IsDefusing());
    EXPECT_FALSE(kx_Demolition::Instance()->UI->ProgressUI->ActiveSelf());
}

}  // namespace
