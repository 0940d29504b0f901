/*
 * Checks the account code: reading a sign-in reply into a user record, signing in and out, moving
 * a remembered login, the level ladder, the profile display and two formatting helpers. The
 * Session tests run in a test world and work on shared instances such as kx_GameData and
 * kx_LevelManager, which they set up before the component under test reads them.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/accounts/profile/user_profile.h"
#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/settings/game_data.h"
#include "online/accounts/encrypt_controller.h"
#include "online/accounts/web_request.h"
#include "tests/support/world_test.h"

namespace {

using Session = support::WorldTest;

TEST_F(Session, AReplyThatCannotBeReadFillsNothing) {
    const std::string reply =
        R"(success|al|Al|5|3|100|60|1|7|a//b|900|10.0.0.1||||key|a@b.c|{"rawData":{"ClassKit":1}})";
    const auto read = [](std::string_view line) { return wire::ReadRecord<wire::SignInReply>(line).value(); };
    LoginUserInfo user;
    // Only the number 900 is spoiled. It comes after the name in the reply, so the empty NickName
    // shows that nothing is stored before the later fields have been read.
    EXPECT_FALSE(user.ParseFullData(read(engine::Replace(reply, "|900|", "|many|"))));
    EXPECT_EQ(user.NickName, "");
    ASSERT_TRUE(user.ParseFullData(read(reply)));
    // The double slash in a//b gives an empty entry, which is kept.
    EXPECT_THAT(user.FriendList, testing::ElementsAre("a", "", "b"));
    EXPECT_EQ(user.metaData.rawData.ClassKit, 1);
    // The JSON names only ClassKit, so this is the value that a field keeps when the reply leaves
    // it out.
    EXPECT_EQ(user.metaData.rawData.MapName, "Map_v3");
}

TEST_F(Session, SigningOutTakesTheStaffTagAndAGuestsSaveEndsAtOnce) {
    const auto session = Spawn("use: accounts/session")->GetComponent<kx_DataBase>();
    const auto game = kx_GameData::Instance();
    // Counted before the sign-in, so the last comparison holds only if signing out removes
    // whatever signing in added.
    const int staff = game->GameTeam.Count();
    session->OnLogin({.NickName = "Boss", .UserStatus = LoginUserInfo::Status::Admin});
    EXPECT_THAT(game->RolePrefix(), testing::HasSubstr("Admin"));
    session->SignOut();
    EXPECT_EQ(game->RolePrefix(), "");
    EXPECT_EQ(game->GameTeam.Count(), staff);

    // Any request would log an error here, since no server runs.
    session->isGuest = true;
    bool done = false;
    Step();
    session->RecordTime();
    session->SaveUserMetaData([&] { done = true; });
    session->SaveData(1, 1, 1);
    session->SaveNewCoins(5);
    session->StopAndSaveTime();
    // No frame passes between the save and this check, so the callback must run within the calls
    // above.
    EXPECT_TRUE(done);
    // Gives any delayed request the time to show itself before the test ends.
    Wait(11);
}

TEST_F(Session, AnOlderRememberedLoginMovesToTheProtectedStore) {
    const auto settings = online::kx_KeystileDataBase::Instance();
    // The 48 derived bytes are split into the 32 and the 16 that AesKey takes. Salt, rounds and
    // length must match those of the reading side, or the entry cannot be decrypted.
    const std::string derived = wire::Pbkdf2(settings->SecretKeyLocal, settings->RememberSalt, 1000, 48),
                      key = settings->GetRememberMeKey();
    const wire::AesKey aes{derived.substr(0, 32), derived.substr(32)};
    // The plain text is UTF-16 with the low byte first, so F1 00 is ñ. The length 6 is given
    // because the text would otherwise end at its first zero byte. Spaces in place of plus signs
    // are a form that the reader must accept.
    engine::Preferences::SetString(
        key, engine::Replace(wire::ToBase64(*aes.Encrypt(std::string("a\0:\0\xF1\0", 6))), "+", " "));
    EXPECT_EQ(settings->RememberCredentials(), "a:ñ");
    EXPECT_FALSE(engine::Preferences::HasKey(key));
    // The old entry is gone by now, so this answer has to come from the new store.
    EXPECT_EQ(settings->RememberCredentials(), "a:ñ");

    settings->DeleteRememberCredentials();
    // This is valid Base64 for three bytes, too few for a 16-byte AES block. The entry is removed
    // even though it yields no login.
    engine::Preferences::SetString(key, "AAAA");
    EXPECT_EQ(settings->RememberCredentials(), "");
    EXPECT_FALSE(engine::Preferences::HasKey(key));
}

TEST_F(Session, TheLadderIsInOrderAndReachesEveryWeapon) {
    const auto ladder = kx_LevelManager::Instance();
    for (int index = 0; index < ladder->Levels.Count(); ++index) {
        const LevelInfo& level = ladder->Levels[index];
        EXPECT_EQ(level.LevelID, index);
        EXPECT_EQ(ladder->GetLevelID(level.ScoreNeeded), index);
        // One point below a threshold belongs to the level before it. The first level has none
        // before it, so the expected index stays at 0.
        EXPECT_EQ(ladder->GetLevelID(level.ScoreNeeded - 1), std::max(index - 1, 0));
    }
    EXPECT_EQ(&ladder->GetNextLevel(99'999'999), &ladder->Levels.back());
    for (const kx_GunInfo& gun : kx_GameData::Instance()->AllWeapons)
        EXPECT_LT(gun.LevelUnlock, ladder->Levels.Count());
}

TEST_F(Session, TheProfileShowsTheLevelThatTheLevelUpAnnounces) {
    const auto ladder = kx_LevelManager::Instance();
    // With thresholds of 0, 100 and 300, a score of 150 falls in level 1.
    ladder->Levels = {
        {.ScoreNeeded = 0, .LevelID = 0}, {.ScoreNeeded = 100, .LevelID = 1}, {.ScoreNeeded = 300, .LevelID = 2}};
    const auto session = Spawn("use: accounts/session")->GetComponent<kx_DataBase>();
    session->LocalUser.Score = 150;
    session->isLogged = true;

    auto& profile = Object::Create("Profile")->AddComponent<kx_UserProfileField>();
    const auto label = [] { return Ref<engine::Text>(Object::Create("Label")->AddComponent<engine::Text>()); };
    profile.NameText = label(), profile.ScoreText = label(), profile.KillsText = label();
    profile.DeathsText = label(), profile.PlayTimeText = label(), profile.LevelText = label();
    profile.KillsDeathText = label();
    profile.LevelIcon = Object::Create("Icon")->AddComponent<engine::Image>();
    profile.ProgressSlider = Object::Create("Progress")->AddComponent<engine::Image>();
    profile.OnLogin();
    EXPECT_EQ(profile.ScoreText->text, "LEVEL 1 (150 XP)");
    EXPECT_EQ(profile.LevelText->text, "LEVEL 1");
    EXPECT_EQ(ladder->GetLevelID(150), 1) << "the number that the level-up pop-up writes";
}

TEST(AccountUtils, DigestsAndTimesHaveTheirFixedForm) {
    EXPECT_EQ(kx_DataBaseUtils::Md5Sum("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(kx_DataBaseUtils::TimeFormat(3725), "01h:02m");
    // 90000 seconds are 25 hours, and the whole day is dropped. In the line above, 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds, and the seconds are cut off.
    EXPECT_EQ(kx_DataBaseUtils::TimeFormat(90000), "01h:00m");
}

}  // namespace
