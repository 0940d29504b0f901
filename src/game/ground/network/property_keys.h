#pragma once

#include <cstdint>

/// The keys of the room's properties.
namespace RoomKeys {
inline constexpr const char* RoundTime = "rTr";
inline constexpr const char* Mode = "rGm";
inline constexpr const char* Scene = "rLn";
inline constexpr const char* Style = "rGpr";
inline constexpr const char* AutoTeam = "rAt";
inline constexpr const char* MapName = "rCsn";
inline constexpr const char* Goal = "rG";
inline constexpr const char* FriendlyFire = "rFf";
inline constexpr const char* MaxPing = "rMp";
inline constexpr const char* Password = "rPsw";
inline constexpr const char* WithBots = "rWb";
inline constexpr const char* AutoFire = "raf";
inline constexpr const char* SnipersOnly = "rso";
inline constexpr const char* ServerMode = "rSm";
inline constexpr const char* ModId = "mId";
inline constexpr const char* TimeState = "rTs";
inline constexpr const char* StartTime = "RoomTime";
inline constexpr const char* Team1Score = "rTs1";
inline constexpr const char* Team2Score = "rTs2";
/// Round ends so far of a match in inner rounds, written with "rG", so that a newcomer counts as the master does.
inline constexpr const char* RoundsPlayed = "rRp";
}  // namespace RoomKeys

/// The keys of a player's properties.
namespace PlayerKeys {
inline constexpr const char* Team = "Team";
inline constexpr const char* Kills = "Kills";
inline constexpr const char* Deaths = "Deaths";
inline constexpr const char* Score = "Score";
inline constexpr const char* UserRole = "UserRole";
inline constexpr const char* TotalScore = "TotalScore";
}  // namespace PlayerKeys

/// The codes of the game's custom events.
namespace EventCodes {
inline constexpr std::uint8_t Kick = 101;
inline constexpr std::uint8_t ReadyState = 102;
inline constexpr std::uint8_t ReadyList = 103;
inline constexpr std::uint8_t WaitingRoomChat = 105;
inline constexpr std::uint8_t KillFeed = 106;
inline constexpr std::uint8_t DemolitionRound = 107;
inline constexpr std::uint8_t DemolitionBomb = 108;
inline constexpr std::uint8_t GameManagerView = 120;
inline constexpr std::uint8_t BotManagerView = 121;
inline constexpr std::uint8_t ItemRegistryView = 122;
inline constexpr std::uint8_t ZombieModeView = 123;
inline constexpr std::uint8_t TargetDummyView = 124;
inline constexpr std::uint8_t ZombieWave = 190;
}  // namespace EventCodes
