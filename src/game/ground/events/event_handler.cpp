/*
 * Gives callers named functions that raise the static events, passing their arguments on
 * unchanged. No state is kept here, so a listener that subscribes after a raise does not learn of
 * it. Events without such a function, for instance OnJump and OnDamage, are raised directly.
 */
#include "game/ground/events/event_handler.h"

#include "game/ground/settings/properties_keys.h"

void kx_EventHandler::PickUpEvent(int amount) {
    onPickUpItem(amount);
}

void kx_EventHandler::KitAirEvent(Vector3 position, int type) {
    onAirKit(position, type);
}

void kx_EventHandler::OnAmmo(int bullets, int clips, int projectiles) {
    // Three plain integers: a swapped pair would still compile, so keep the order of bullets,
    // clips, projectiles.
    OnKitAmmo(bullets, clips, projectiles);
}

void kx_EventHandler::FireLocalKillEvent(const KillInfo& killInfo) {
    // Listeners get a reference to the caller's record and must copy what they need for later.
    onLocalKill(killInfo);
}

void kx_EventHandler::OnRoundEndEvent() {
    OnRoundEnd();
}

void kx_EventHandler::OnSmallImpactEvent(float height) {
    OnSmallImpact(height);
}

void kx_EventHandler::PlayerLocalDeathEvent() {
    onLocalPlayerDeath();
}

void kx_EventHandler::PlayerLocalSpawnEvent() {
    onLocalPlayerSpawn();
}

void kx_EventHandler::DoPlayerCameraShake(AssetRef<ShakerPresent> present, const std::string& key, float influence) {
    onLocalPlayerShake(present, key, influence);
}

void kx_EventHandler::SetEffectChange() {
    // A switch that was never stored counts as off.
    const auto isOn = [](const char* key) { return PropertiesKeys::GetBoolPrefs(key, false); };
    // The order must match the event's five flags, which the compiler cannot tell apart. With only
    // bloom and ssao stored as on, listeners receive false, false, true, true, false.
    OnEffectChange(isOn("krta.settings.chrab"), isOn("krta.settings.antialiasing"), isOn("krta.settings.bloom"),
                   isOn("krta.settings.ssao"), isOn("krta.settings.motionb"));
    // Raised second, so its listeners run after the effect switches have been delivered.
    OnGraphicsChanged();
}

void kx_EventHandler::ChangeWeaponEvent(int gunId) {
    OnChangeWeapon(gunId);
}

void kx_EventHandler::OnLevelEditorLoadedEvent() {
    OnLevelEditorLoaded();
}

void kx_EventHandler::OnCustomLevelLoadedEvent() {
    OnCustomLevelLoaded();
}

void kx_EventHandler::OnInteractWithVehicleEvent() {
    OnInteractWithVehicle();
}

void kx_EventHandler::OnInteractWithTurretEvent() {
    OnInteractWithTurret();
}

void kx_EventHandler::OnMobileUILoadedEvent() {
    OnMobileUILoaded();
}

void kx_EventHandler::OnEnteredVehicleEvent(bool status) {
    // Distinct from OnEnterVehicle, which carries no status; a listener to one does not hear the
    // other.
    OnEnteredVehicle(status);
}

void kx_EventHandler::HideMobileUI(bool status) {
    OnHideMobileUI(status);
}

void kx_EventHandler::OnEnterVehicleEvent() {
    OnEnterVehicle();
}

void kx_EventHandler::OnChangeSkyEvent(Ref<engine::Component> sky) {
    OnChangeSky(sky);
}

void kx_EventHandler::OnRemoteActorChange(const std::string& actorName, KRTAPlayerPtr playerData, bool spawning) {
    RemoteActorsChange(actorName, playerData, spawning);
}

void kx_EventHandler::CallOnMatchStart() {
    onMatchStart();
}

void kx_EventHandler::DispatchRemotePlayerDeath(KRTAPlayerPtr player) {
    onRemotePlayerDeath(player);
}

void kx_EventHandler::DispatchGamePauseEvent(bool paused) {
    onGamePause(paused);
}
