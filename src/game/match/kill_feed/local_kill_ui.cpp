/*
 * Shows the local player his own kill, either as a single animated pop-up or as a line in a list.
 * The pop-up is reused: after its closing animation it tells kx_KillFeed, which may then open the
 * next queued kill. A list line fades out and destroys itself. The points are read from the game
 * data for display only; no score is added here.
 */
#include "game/match/kill_feed/local_kill_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/settings/game_data.h"
#include "game/match/hud/fade.h"
#include "game/match/kill_feed/kill_feed.h"

namespace {

constexpr const char* PracticeTargetTag = "Respawnable";
constexpr float ListedSeconds = 7.0f;

}  // namespace

REGISTER_COMPONENT(kx_LocalKillUI);

void kx_LocalKillUI::Describe(engine::Type<kx_LocalKillUI>& type) {
    type.Field("NameText", &kx_LocalKillUI::NameText, engine::Required)
        .Field("ValueText", &kx_LocalKillUI::ValueText, engine::Required)
        .Field("ExtraText", &kx_LocalKillUI::ExtraText)
        .Field("CircleAnim", &kx_LocalKillUI::CircleAnim)
        .Field("Anim", &kx_LocalKillUI::Anim)
        .Field("Alpha", &kx_LocalKillUI::Alpha, engine::Required);
}

void kx_LocalKillUI::InitIndividual(const KillInfo& info) {
    const auto& rewards = kx_GameData::Instance()->ScoreReward;
    // A practice target earns nothing: the kill shows +0 and a headshot adds no bonus line.
    const bool practice = info.Tag == PracticeTargetTag;
    const std::string headshot = engine::ToUpper(kx_GameTexts::HeadShot);

    NameText->text = engine::EscapeRichText(info.Killed);
    ValueText->text = info.byHeadShot ? headshot : kx_GameTexts::KillingInAction;
    // With 100 points per kill and 50 per headshot, a headshot gives two lines, the kill method
    // with +100 and the headshot word with +50. The short format just leaves the last two
    // arguments unused.
    ExtraText->text = engine::Format(info.byHeadShot && !practice ? "{0} <b>+{1}</b>\n{2} +{3}" : "{0} <b>+{1}</b>",
                                     engine::ToUpper(info.KillMethod), practice ? 0 : rewards.ScorePerKill, headshot,
                                     rewards.ScorePerHeadShot);

    // HideAnimated leaves the object inactive, so it is activated before the animators and the
    // routine start.
    Self().SetActive(true);
    CircleAnim->Play("play");
    Anim->SetBool("show", true);
    Anim->Play("show");
    StartRoutine(HideAnimated());
}

void kx_LocalKillUI::InitMultiple(const KillInfo& info, bool headShot) {
    const auto& rewards = kx_GameData::Instance()->ScoreReward;
    // The bonus is a line of its own, so it carries a caption where the kill's line has the
    // victim's name.
    NameText->text = headShot ? kx_GameTexts::HeatShotBonus : engine::EscapeRichText(info.Killed);
    ValueText->text = engine::ToString(headShot ? rewards.ScorePerHeadShot : rewards.ScorePerKill);
    StartRoutine(Hide(true));
}

Routine kx_LocalKillUI::Hide(bool destroy) {
    co_await engine::Seconds(ListedSeconds);
    co_await FadeGroup(Alpha, 0.0f, 1.0f);
    if (destroy) {
        engine::Destroy(Self());
    } else {
        Self().SetActive(false);
    }
}

Routine kx_LocalKillUI::HideAnimated() {
    co_await engine::Seconds(kx_KillFeed::Instance()->IndividualShowTime);
    Anim->SetBool("show", false);
    // The animator needs a frame to react to the changed flag; read at once, the length could
    // still be that of the state being left.
    co_await engine::NextFrame();
    co_await engine::Seconds(Anim->CurrentState().length);
    Self().SetActive(false);
    // This comes after the object is hidden because it may show the next kill right away, and
    // hiding afterwards would close that one. Without this call the queue would keep its front
    // entry and later kills would go on waiting.
    kx_KillFeed::Instance()->LocalDisplayDone();
}
