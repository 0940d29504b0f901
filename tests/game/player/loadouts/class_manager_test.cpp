/*
 * Saves loadouts, then loads them back from the device's preferences or from an account store made
 * of two lambdas, and compares the packed text. SetAccountStore swaps one static store and returns
 * the former one, so the fixture installs a blank store before the test body and restores the old
 * one afterwards. Tests change preferences behind the manager's back, so Restart or Init must run
 * before a loaded manager sees them.
 */
#include "game/player/loadouts/class_manager.h"

#include "engine/platform/preferences.h"
#include "tests/support/world_test.h"

namespace {

using engine::Preferences;

class ClassManager : public support::WorldTest {
protected:
    ~ClassManager() override { kx_ClassManager::SetAccountStore(previous_); }

    static kx_ClassManager& Classes() { return *kx_ClassManager::Instance(); }

private:
    kx_ClassManager::AccountStore previous_ = kx_ClassManager::SetAccountStore({});
};

TEST_F(ClassManager, KeepsLoadoutsKitAndClassOnTheDevice) {
    Classes().ReconClass->Primary = 9;
    Classes().ClassKit = 1;
    bool saved = false;
    Classes().SaveClass([&] { saved = true; });
    EXPECT_TRUE(saved);
    // The default keeps 4 while the loadout holds 9, so the two must be separate objects.
    EXPECT_EQ(Classes().DefaultReconClass->Primary, 4);
    Preferences::SetInt("ClassID", 3);

    Restart();
    EXPECT_EQ(Preferences::GetString("krta.loadout.Recon"), "9&1&2&10");
    EXPECT_EQ(Classes().m_Class, PlayerClass::Recon);
    EXPECT_TRUE(Classes().isEquiped(9, PlayerClass::Recon));
    EXPECT_FALSE(Classes().isEquiped(2, static_cast<PlayerClass>(4)));

    // Init after the deletion takes Primary from 9 back to 4, while the kit stays 1 and this 7
    // never becomes the class.
    Preferences::SetInt("ClassID", 7);
    Classes().DeleteKeys();
    Classes().Init();
    EXPECT_EQ(Classes().m_Class, PlayerClass::Recon);
    EXPECT_EQ(Classes().ReconClass->Primary, 4);
    EXPECT_EQ(Classes().ClassKit, 1);
}

TEST_F(ClassManager, AnAccountsLoadoutsWinOverTheDevices) {
    kx_ClassManager::AccountData account{"", 1};
    std::function<void()> answer;
    // The saver keeps the callback without calling it, which lets the test choose when the save is
    // answered.
    kx_ClassManager::SetAccountStore({[&] { return account; },
                                      [&](const auto& data, auto done) {
                                          account = data;
                                          answer = done;
                                      }});
    Preferences::SetString("krta.loadout.Assault", "6&1&2&3");
    EXPECT_EQ(Classes().AssaultClass->Primary, 6) << "the account has none yet";
    EXPECT_EQ(Classes().ClassKit, 0);

    // Loadouts are separated by commas and Recon reads the third. The kit moves from 0 to the
    // account's 1 in the same load.
    account.WeaponsLoadouts = "7&1&2&5,12&1&2&5,9&0&2&4,15&1&2&5";
    Classes().Init();
    EXPECT_EQ(Classes().ReconClass->ToString(), "9&0&2&4");
    EXPECT_EQ(Classes().ClassKit, 1);

    bool saved = false;
    Classes().SupportClass->Letal = 3;
    Classes().SaveClass([&] { saved = true; });
    EXPECT_EQ(account.WeaponsLoadouts, "7&1&2&5,12&1&2&5,9&0&2&4,15&1&2&3");
    // 12 came from the account, so saving also copies its loadouts to the device.
    EXPECT_EQ(Preferences::GetString("krta.loadout.Engineer"), "12&1&2&5");
    EXPECT_FALSE(saved);
    answer();
    EXPECT_TRUE(saved);
}

TEST_F(ClassManager, ABadTextStopsTheLoadButLeavesNoClassUnarmed) {
    Preferences::SetString("krta.loadout.Engineer", "9&x&2&3");
    Preferences::SetString("krta.loadout.Recon", "0&1&2&3");
    // The 9 before the bad field is kept; the 3 after it is not applied, so the last number is the
    // default 5.
    EXPECT_EQ(Classes().EngineerClass->ToString(), "9&1&2&5");
    EXPECT_TRUE(support::LoggedError("9&x&2&3"));
    EXPECT_EQ(Classes().ReconClass->ToString(), Classes().DefaultReconClass->ToString());
    Classes().SaveClass();
}

}  // namespace
