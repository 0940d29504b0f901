/*
 * Turns kills and text lines into small keyed tables and rebuilds a KillFeed record for the HUD
 * from each table that comes in. OnMessageReceive is the one parser: the network calls it while
 * the component is enabled, and local-only or offline lines are passed straight to it. The local
 * player's own kills take another path, from an event into NewLocalKill, with LocalDisplayDone
 * moving the queue on. Custom icons are posted as negated list indexes, so sender and receiver
 * need the same icons in the same order.
 */
#include "game/match/kill_feed/kill_feed.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/match/hud/ui_references.h"

namespace {

// Senders and OnMessageReceive share these keys. KillerKey has a second use: in a team highlight
// it carries the coloured text instead of a name.
constexpr const char* KillerKey = "killer";
constexpr const char* KilledKey = "killed";
constexpr const char* GunKey = "gunid";
constexpr const char* TeamKey = "team";
constexpr const char* HeadshotKey = "headshot";
constexpr const char* MessageKey = "message";
constexpr const char* TypeKey = "mt";

}  // namespace

REGISTER_COMPONENT(kx_KillFeed);

void kx_KillFeed::CustomIcons::Describe(engine::Type<CustomIcons>& type) {
    type.Field("Name", &CustomIcons::Name, engine::Required).Field("Icon", &CustomIcons::Icon);
}

void kx_KillFeed::Describe(engine::Type<kx_KillFeed>& type) {
    type.Field("m_LocalKillDisplay", &kx_KillFeed::m_LocalKillDisplay)
        .Field("IndividualShowTime", &kx_KillFeed::IndividualShowTime)
        .Field("SelfColor", &kx_KillFeed::SelfColor)
        .Field("customIcons", &kx_KillFeed::customIcons)
        .Field("KillSound", &kx_KillFeed::KillSound);
}

Ref<kx_KillFeed> kx_KillFeed::Instance() {
    return engine::Singleton<kx_KillFeed>();
}

void kx_KillFeed::OnCreate() {
    if (!isRoomReady()) return;
    // The join text goes out as a localization tag, which OnMessageReceive resolves on the
    // receiving side. The name is escaped because the message is rich text.
    SendMessageEvent(
        engine::Format("{0} {1}", engine::EscapeRichText(LocalName()), kx_Localization::AsCommand("joinmatch")));
}

void kx_KillFeed::OnEnable() {
    kx_RealtimeNetwork::Ensure()->AddCallback(EventCodes::KillFeed, this, &kx_KillFeed::OnMessageReceive);
    kx_EventHandler::onLocalKill.Add(this, &kx_KillFeed::NewLocalKill);
    kx_RealtimeCallbacks::PlayerLeftRoom.Add(this, &kx_KillFeed::OnPlayerLeft);
}

void kx_KillFeed::OnDisable() {
    // The network object can be gone by now, so the callback is removed only if there is still one
    // to remove it from.
    if (const auto bus = kx_RealtimeNetwork::Instance()) bus->RemoveCallback(this, &kx_KillFeed::OnMessageReceive);
    kx_EventHandler::onLocalKill.RemoveAll(this);
    kx_RealtimeCallbacks::PlayerLeftRoom.RemoveAll(this);
}

void kx_KillFeed::OnPlayerLeft(online::Player player) {
    const std::string left = kx_Localization::Instance()->GetText("leftmatch");
    // Local only, because each client that hears of the departure posts its own line; sending it
    // as well would repeat it. That is also why the text can be translated here already.
    SendMessageEvent(engine::Format("{0} {1}", engine::EscapeRichText(player.NickName()), left), true);
}

void kx_KillFeed::SendKillMessageEvent(const std::string& killer, const std::string& killed, int gunID, Team killerTeam,
                                       bool byHeadshot) {
    SendMessageOverNetwork({{KillerKey, killer},
                            {KilledKey, killed},
                            {GunKey, gunID},
                            {TeamKey, killerTeam},
                            {HeadshotKey, byHeadshot},
                            {TypeKey, KillFeedMessageType::WeaponKillEvent}});
}

// The receiver finds the highlighted text in KillFeed::Killer and the rest in Message. The row
// then colours the first part by KillerTeam.
void kx_KillFeed::SendTeamHighlightMessage(const std::string& teamHighlightMessage, const std::string& normalMessage,
                                           Team playerTeam) {
    SendMessageOverNetwork({{KillerKey, teamHighlightMessage},
                            {MessageKey, normalMessage},
                            {TeamKey, playerTeam},
                            {TypeKey, KillFeedMessageType::TeamHighlightMessage}});
}

void kx_KillFeed::SendMessageEvent(const std::string& message, bool localOnly) {
    const wire::Table data{{MessageKey, message}, {TypeKey, KillFeedMessageType::Message}};
    if (localOnly) {
        OnMessageReceive(data);
    } else {
        SendMessageOverNetwork(data);
    }
}

void kx_KillFeed::SendMessageOverNetwork(const wire::Table& data) {
    if (OfflineState::Game()) {
        // Offline the table is delivered by a direct call, so it passes through the same parsing
        // as one from the network.
        OnMessageReceive(data);
    } else {
        kx_RealtimeNetwork::Ensure()->SendDataOverNetwork(EventCodes::KillFeed, data);
    }
}

void kx_KillFeed::OnMessageReceive(const wire::Table& data) {
    // A table without a type is dropped, and so is one whose type matches no case below.
    const auto type = data.Find<KillFeedMessageType>(TypeKey);
    if (!type) return;
    // These two are read for every type. A plain message has neither key, so it gets an empty
    // Killer and Team::None.
    KillFeed feed{.Killer = data.Get(KillerKey, ""), .KillerTeam = data.Get(TeamKey, Team::None), .messageType = *type};
    switch (*type) {
        case KillFeedMessageType::WeaponKillEvent:
            feed.Killed = data.Get(KilledKey, "");
            feed.GunID = data.Get<int>(GunKey);
            feed.HeadShot = data.Get<bool>(HeadshotKey);
            break;
        case KillFeedMessageType::TeamHighlightMessage:
            feed.Message = data.Get(MessageKey, "");
            break;
        case KillFeedMessageType::Message:
            feed.Message = data.Get(MessageKey, "");
            // Tags are replaced in place, and in plain messages only; the text of a team highlight
            // is passed on as it was sent.
            kx_Localization::Instance()->ParseCommad(feed.Message);
            break;
        default:
            return;
    }
    kx_UIReferences::Instance()->SetKillFeed(feed);
}

void kx_KillFeed::NewLocalKill(const KillInfo& info) {
    const bool queued = m_LocalKillDisplay == LocalKillDisplay::Individual;
    // The test for an empty queue has to come before the Add. With kills A, B and C in quick
    // succession, A is shown and stays at the front while B and C wait behind it. In Multiple mode
    // each kill is shown at once and the queue is not used.
    if (!queued || localKillsQueque_.empty()) kx_UIReferences::Instance()->SetLocalKillFeed(info, m_LocalKillDisplay);
    if (queued) localKillsQueque_.Add(info);
    // The sound does not wait its turn: it belongs to the shot.
    engine::AudioSource::PlayClip(KillSound);
}

void kx_KillFeed::LocalDisplayDone() {
    // The front entry is the kill whose pop-up has just closed, so it goes first and the new front
    // is shown.
    if (!localKillsQueque_.empty()) localKillsQueque_.RemoveAt(0);
    if (!localKillsQueque_.empty()) {
        kx_UIReferences::Instance()->SetLocalKillFeed(localKillsQueque_[0], m_LocalKillDisplay);
    }
}

void kx_KillFeed::AddCustomIcon(const std::string& keyName, AssetRef<engine::Sprite> icon) {
    // The first icon under a name wins, and a later one with that name is ignored. New entries go
    // to the end, which keeps the ids already in use valid.
    if (GetCustomIconIndex(keyName) < 0) customIcons.Add({keyName, std::move(icon)});
}

int kx_KillFeed::GetCustomIconIndex(std::string_view keyName) const {
    return customIcons.FindIndex([&](const CustomIcons& icon) { return icon.Name == keyName; });
}

const kx_KillFeed::CustomIcons* kx_KillFeed::GetCustomIconByIndex(int index) const {
    return customIcons.HasIndex(index) ? &customIcons[index] : nullptr;
}

AssetRef<engine::Sprite> kx_KillFeed::GetCustomIcon(std::string_view keyName) const {
    // An unknown name gives index -1, for which GetCustomIconByIndex returns null, so the call
    // ends in the warning and an empty icon.
    if (const CustomIcons* icon = GetCustomIconByIndex(GetCustomIconIndex(keyName))) return icon->Icon;
    Log::Warning("Custom icon {} has not been register in the custom icons list", keyName);
    return {};
}

// With three entries, -1 and -2 give a name, while 0 and -3 give null. The range is checked before
// the id is negated, so the smallest int never reaches the negation, where it would overflow. The
// result points into customIcons.
const std::string* kx_KillFeed::CustomIconName(int gunID) const {
    // Entry 0 is the placeholder that no negative id names.
    if (gunID >= 0 || gunID <= -customIcons.Count()) return nullptr;
    return &customIcons[-gunID].Name;
}

int kx_KillFeed::GetCustomGunID(std::string_view keyName) const {
    constexpr int BeyondEveryList = -10000;
    const int index = GetCustomIconIndex(keyName);
    // Index 4 becomes -4. Index 0 cannot be told from weapon 0 once negated, so it is treated like
    // an unknown name.
    return index > 0 ? -index : BeyondEveryList;
}
