/*
 * Fills one feed row from a KillFeed record and times how long it stays. Init picks the layout by
 * message type: a kill uses the names, the weapon and the headshot mark, while both text kinds end
 * in OnMessage and show KillerText alone. Each Init also restores full alpha and restarts the
 * timer, so a row can be filled again while it is still showing.
 */
#include "game/match/kill_feed/kill_feed_ui.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/game_data.h"
#include "game/match/kill_feed/kill_feed.h"

REGISTER_COMPONENT(kx_KillFeedUI);

void kx_KillFeedUI::Describe(engine::Type<kx_KillFeedUI>& type) {
    type.Field("KillerText", &kx_KillFeedUI::KillerText, engine::Required)
        .Field("KilledText", &kx_KillFeedUI::KilledText, engine::Required)
        .Field("WeaponText", &kx_KillFeedUI::WeaponText, engine::Required)
        .Field("WeaponIconImg", &kx_KillFeedUI::WeaponIconImg, engine::Required)
        .Field("KillTypeImage", &kx_KillFeedUI::KillTypeImage, engine::Required)
        .Field("Alpha", &kx_KillFeedUI::Alpha, engine::Required)
        .Field("DisplayTime", &kx_KillFeedUI::DisplayTime);
}

void kx_KillFeedUI::Init(const KillFeed& feed) {
    feedCache = feed;
    switch (feed.messageType) {
        case KillFeedMessageType::WeaponKillEvent:
            OnKillMessage(feed);
            break;
        case KillFeedMessageType::TeamHighlightMessage:
            OnTeamHighight(feed);
            break;
        case KillFeedMessageType::Message:
            OnMessage(feed);
            break;
    }
    Alpha->alpha = 1.0f;
    Reset();
}

void kx_KillFeedUI::Reset() {
    // The old timer must go first. A row refilled four seconds into a five-second display would
    // otherwise vanish one second later.
    StopAllRoutines();
    StartRoutine(Hide(static_cast<float>(DisplayTime)));
}

void kx_KillFeedUI::OnKillMessage(const KillFeed& feed) {
    // The name is compared before escaping, since escaping may change it. The local player's
    // highlight colour takes precedence over the team colour.
    const auto showName = [this](engine::Text& label, const std::string& name, Team team) {
        label.text = engine::EscapeRichText(name);
        label.color =
            isLocalPlayerName(name) ? kx_GameData::Instance()->highLightColor : kx_Extensions::GetTeamColor(team);
    };
    // A row last used for text has most of its widgets hidden. This comes first because the steps
    // below switch off again what this kill does not need.
    EnableAll();
    showName(*KillerText, feed.Killer, feed.KillerTeam);
    // Only the killer's team is sent, so the victim's is derived from it.
    showName(*KilledText, feed.Killed, GetOppositeTeam(feed.KillerTeam));
    ShowWeapon(feed);
    KillTypeImage->Self().SetActive(feed.HeadShot);
}

// Picks the name and icon in three ways. An id from 0 up is a weapon; a negative id with a message
// looks the icon up by that name; a negative id alone is a custom icon's index, so -2 reads entry
// 2. An index outside the list leaves both blank.
void kx_KillFeedUI::ShowWeapon(const KillFeed& feed) {
    const auto data = kx_GameData::Instance();
    kx_KillFeed::CustomIcons weapon;
    if (feed.GunID >= 0) {
        weapon = {data->GetWeapon(feed.GunID).Name, data->GetWeapon(feed.GunID).GunIcon};
    } else if (!feed.Message.empty()) {
        // Records built by OnMessageReceive for weapon kills have an empty Message, so they take
        // the index branch instead.
        weapon = {feed.Message, kx_KillFeed::Instance()->GetCustomIcon(feed.Message)};
    } else if (feed.GunID != std::numeric_limits<int>::min()) {
        if (const auto* custom = kx_KillFeed::Instance()->GetCustomIconByIndex(-feed.GunID)) weapon = *custom;
    }

    const bool byName = data->killFeedWeaponShowMode == KillFeedWeaponShowMode::WeaponName;
    WeaponText->text = weapon.Name;
    WeaponText->Self().SetActive(byName);
    WeaponIconImg->sprite = weapon.Icon;
    // Name and icon are alternatives. In icon mode a weapon without a sprite shows neither.
    WeaponIconImg->Self().SetActive(!byName && weapon.Icon);
}

void kx_KillFeedUI::OnTeamHighight(const KillFeed& feed) {
    // Killer is escaped as plain text, but Message goes in as it is, so its own rich text still
    // works. OnMessage needs nothing but the finished string.
    OnMessage(
        {.Message = engine::Format("<color=#{0}>{1}</color> {2}", kx_Extensions::GetTeamColor(feed.KillerTeam).ToHex(),
                                   engine::EscapeRichText(feed.Killer), feed.Message)});
}

void kx_KillFeedUI::OnMessage(const KillFeed& feed) {
    DisableAll();
    KillerText->Self().SetActive(true);
    // An earlier kill may have left the label in a team or highlight colour.
    KillerText->color = engine::Colors::White;
    KillerText->text = feed.Message;
}

Routine kx_KillFeedUI::Hide(float time) {
    co_await engine::Seconds(time);
    Self().SetActive(false);
}

bool kx_KillFeedUI::isLocalPlayerName(const std::string& name) {
    return name == LocalName();
}

Team kx_KillFeedUI::GetOppositeTeam(Team team) {
    // Without two sides there is no opposite, so killer and victim get the same team colour.
    return team == Team::None || isOneTeamMode() ? team : kx_Extensions::OppsositeTeam(team);
}

void kx_KillFeedUI::ShowWidgets(bool show) {
    for (const auto& label : {KillerText, KilledText, WeaponText}) label->Self().SetActive(show);
    for (const auto& image : {WeaponIconImg, KillTypeImage}) image->Self().SetActive(show);
}
