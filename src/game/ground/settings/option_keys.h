/*
 * Names the preference entries in one place, so that the lobby and the in-match menu read and
 * write the same ones. Changing a string makes the game look under a new key, and a choice saved
 * under the old one is no longer found.
 */
#pragma once

/// The fixed preference keys of the options that the lobby and the in-match menu share.
namespace OptionKeys {
inline constexpr const char* Sensitivity = "krta.settings.sensitivity";
inline constexpr const char* AimSensitivity = "krta.settings.sensitivity.aim";
inline constexpr const char* WeaponFov = "krta.weapon.fov";
/// 0 to 1.
inline constexpr const char* Volume = "krta.settings.volume";
inline constexpr const char* Quality = "krta.settings.quality";
inline constexpr const char* Anisotropy = "krta.settings.aniso";
// Ends in ".aim" like the key of AimSensitivity, but the two strings differ and so do their
// entries.
inline constexpr const char* ResolutionScale = "krta.settings.resolutionscale.aim";
inline constexpr const char* ShowFrameRate = "krta.settings.framerate";
inline constexpr const char* InvertVertical = "krta.settings.imv";
inline constexpr const char* InvertHorizontal = "krta.settings.imh";
inline constexpr const char* ChromaticAberration = "krta.settings.chrab";
inline constexpr const char* MotionBlur = "krta.settings.motionb";
inline constexpr const char* MuteVoice = "krta.settings.mutevoicechat";
inline constexpr const char* PushToTalk = "krta.settings.pushtotalk";
}  // namespace OptionKeys
