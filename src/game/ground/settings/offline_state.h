#pragma once

/// The game's offline state is three values, each with one owner that the others read.
///
/// - Whether this is an offline game (offline rooms, nothing sent to or saved on the network): the settings asset's
///   `offlineMode`. Every decision that an offline game changes reads `OfflineState::Game()`.
/// - Whether the level editor must work without downloads or uploads: the settings asset's `GlobalOffline`. It is set
///   only together with `offlineMode`, by `PlayWithoutService`, and cleared by a sign-in.
/// - Whether the realtime client is offline now: the client's own flag (`online::Network::OfflineMode`). Only the
///   questions about the client itself read it (may it disconnect, is there a lobby to join). The game switches it
///   only through `SwitchClient`, from `offlineMode`, where the client is to take up the game's intent: when a menu
///   opens and when an offline game makes its room.
///
/// Between those points the client may still be in its old mode (the menu that follows a lost connection has not
/// loaded yet), which is why no decision about the game reads the client's flag.
struct OfflineState {
    /// True while the game plays without the realtime service.
    static bool Game();
    /// Play with no service and no downloads at all (chosen at the login, or after the service was lost), or with
    /// the service again (a guest, a re-login): sets `offlineMode` and `GlobalOffline` together.
    static void PlayWithoutService(bool without);
    /// Puts the realtime client in offline mode exactly when this is an offline game.
    static void SwitchClient();
};
