#pragma once

/// The tags by which the game recognises its actors.
namespace Tags {
inline constexpr const char* LocalPlayer = "Player";
inline constexpr const char* RemotePlayer = "Remote";
inline constexpr const char* Bot = "AI";
inline constexpr const char* BodyPart = "BodyPart";
/// On a bot's body once it has died.
inline constexpr const char* DeadBot = "Dead";
}  // namespace Tags
