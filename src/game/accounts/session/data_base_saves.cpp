/*
 * Sends changes of the account to the server and brings LocalUser in line with the answers. The
 * public saves check that an account is signed in, then start a routine that posts a form and
 * waits for the reply. Statistics are added to LocalUser before they are sent, while play time,
 * coins and friends change there only once the server has confirmed them. Those three also compare
 * the account ID from before the wait, since the player may have changed by then. Single values
 * and the metadata go through TrySaveValue, which reports by callback and leaves LocalUser alone.
 */
#include <fmt/format.h>

#include "game/accounts/services/level_manager.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/data_base_utils.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "online/accounts/web_request.h"

namespace {

using Script = online::AccountRequest::Script;

// Values of the "typ" field for forms built by Signed. Coins and single values write their own,
// "6" and "8".
constexpr int StatisticsSave = 1, PlayTimeSave = 3, FriendsSave = 5;

/// A fresh random identifier in the usual 8-4-4-4-12 form, which keeps two equal saves apart.
std::string NewGuid() {
    std::string text;
    for (int index = 0; index < 16; ++index) {
        // Each byte gives two hex digits, zero-padded so that 10 becomes "0a". Dashes before bytes
        // 4, 6, 8 and 10 therefore split the text into 8, 4, 4, 4 and 12 digits.
        if (index == 4 || index == 6 || index == 8 || index == 10) text += '-';
        text += fmt::format("{:02x}", engine::Random().Range(0, 256));
    }
    return text;
}

}  // namespace

// Appends the common fields after the caller's own. SendCoins does not use it, because its hash is
// taken over the ID instead of the login name.
wire::Form kx_DataBase::Signed(wire::Form form, int kind) const {
    form.insert(form.end(), {{"name", LocalUser.LoginName},
                             {"typ", std::to_string(kind)},
                             {"hash", kx_DataBaseUtils::SessionHash(LocalUser.LoginName)}});
    return form;
}

engine::RoutineHandle kx_DataBase::SaveData(int score, int kills, int deaths) {
    if (!IsAccount() || OfflineState::Game()) return {};
    // The form carries totals, not differences: with 100 points on the account, a match worth 20
    // sends 120. Results that arrive while a save is under way therefore stay in LocalUser and go
    // out with the next one.
    LocalUser.Score += score;
    LocalUser.Kills += kills;
    LocalUser.Deaths += deaths;
    return StartRoutine(SaveStatistics());
}

Routine kx_DataBase::SaveStatistics() {
    // Tests and sets the flag in one step, so only one statistics save runs at a time.
    if (std::exchange(isSavingData, true)) co_return;
    ++TasksRunning;
    wire::Form totals;
    LocalUser.AddData(totals);
    online::AccountRequest request(Script::DataBase, Signed(totals, StatisticsSave));
    co_await request.PostEnveloped();
    isSavingData = false;
    --TasksRunning;
    if (!request.Says("success")) co_return request.LogRefusal();
    Log::Info("<color=green>User data save!</color>");
    kx_LevelManager::Instance()->Check(LocalUser.Score);
    OnUpdateData(LocalUser);
}

void kx_DataBase::StopAndSaveTime() {
    // Zero means that RecordTime has not run, so there is no start to measure from.
    if (!IsAccount() || StartPlayTime <= 0) return;
    const int seconds = engine::FloorToInt(Time::Now() - StartPlayTime);
    // Moves the start by the whole seconds only, which keeps the fraction for the next save.
    // Started at 10.0 and stopped at 75.6, it saves 65 seconds and goes on from 75.0.
    StartPlayTime += static_cast<float>(seconds);
    StartRoutine(SavePlayTime(seconds));
}

Routine kx_DataBase::SavePlayTime(int plusSeconds) {
    ++TasksRunning;
    const int account = LocalUser.ID;
    online::AccountRequest request(Script::DataBase, Signed({{"playTime", std::to_string(plusSeconds)}}, PlayTimeSave));
    co_await request.PostEnveloped();
    --TasksRunning;
    if (!request.Says("successpt")) co_return request.LogRefusal();
    // The seconds belong to the account that sent them, and must not be added to one that signed
    // in during the wait.
    if (LocalUser.ID != account) co_return;
    LocalUser.PlayTime += plusSeconds;
    Log::Info("Save Time: {} Total Play Time: {}", plusSeconds,
              kx_DataBaseUtils::TimeFormat(static_cast<float>(LocalUser.PlayTime)));
    OnUpdateData(LocalUser);
}

void kx_DataBase::SaveNewCoins(int newCoins) {
    // Zero and negative amounts are ignored. With 500 coins, a gain of 50 asks the server to store
    // 550.
    if (newCoins > 0) SaveCoins(LocalUser.Coins + newCoins);
}

void kx_DataBase::SaveCoins(int total, std::function<void(bool)> done) {
    if (IsAccount()) {
        StartRoutine(SendCoins(total, std::move(done)));
    } else if (done) {
        done(false);
    }
}

Routine kx_DataBase::SendCoins(int total, std::function<void(bool)> done) {
    const int account = LocalUser.ID;
    const std::string id = std::to_string(account);
    online::AccountRequest request(Script::DataBase, {{"coins", std::to_string(total)},
                                                      {"name", LocalUser.LoginName},
                                                      {"id", id},
                                                      {"typ", "6"},
                                                      {"hash", kx_DataBaseUtils::SessionHash(id)}});
    co_await request.PostEnveloped();
    const bool saved = request.Says("save");
    if (!saved) request.LogRefusal();
    // If another account has signed in meanwhile, its coins stay as they are, but `done` still
    // hears that the save succeeded.
    if (saved && LocalUser.ID == account) {
        LocalUser.Coins = total;
        Log::Info("Player coins store successfully!");
        OnUpdateData(LocalUser);
    }
    if (done) done(saved);
}

void kx_DataBase::SaveFriends(const std::string& line) {
    if (IsAccount()) StartRoutine(SendFriends(line));
}

// Takes the line by value, because the routine outlives the call in SaveFriends and reads the text
// again after the wait.
Routine kx_DataBase::SendFriends(std::string line) {
    const int account = LocalUser.ID;
    online::AccountRequest request(Script::DataBase, Signed({{"flist", line}, {"n", NewGuid()}}, FriendsSave));
    co_await request.PostEnveloped();
    if (!request.Arrived()) co_return;
    if (!request.Says("save")) co_return Log::Info("{}", request.Reply());
    Log::Info("Friend list save in database!");
    if (LocalUser.ID != account) co_return;
    // An empty line has to empty the list here, whereas LoginUserInfo::SetFriends would keep the
    // old names.
    LocalUser.FriendList = line.empty() ? List<std::string>() : engine::Split(line, '/');
}

void kx_DataBase::SaveUserMetaData(std::function<void()> callback) {
    // Sends the whole metadata, so a change to one field travels with the current values of all
    // the others.
    SaveValue("meta", engine::ToJson(LocalUser.metaData), std::move(callback));
}

void kx_DataBase::SaveValue(const std::string& key, const std::string& value, std::function<void()> callback) {
    // The wrapper makes the callback optional. TrySaveValue calls `done` without a check, so
    // whoever calls it directly must pass a real function.
    TrySaveValue(key, value, [callback = std::move(callback)](bool) {
        if (callback) callback();
    });
}

void kx_DataBase::TrySaveValue(const std::string& key, const std::string& value, std::function<void(bool)> done) {
    if (!IsAccount()) return done(false);
    wire::Form form = kx_DataBaseUtils::CreateWWWForm(true);
    form.insert(form.end(), {{"typ", "8"}, {"name", LocalUser.LoginName}, {"key", key}, {"data", value}});
    // The reply comes after this call has returned, so the lambda holds its own copies of the key
    // and the callback.
    online::kx_PassvaneWebRequest(*this).POST(
        Data->GetUrl(Script::DataBase), form, [key, done](const online::PassvaneResult& result) {
            const bool saved = !result.isError() && engine::Contains(result.Text(), "save");
            saved ? Log::Info("{} value saved!", key) : result.Print();
            done(saved);
        });
}
