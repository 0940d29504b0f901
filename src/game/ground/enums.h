#pragma once

#include "engine/base/enums.h"

// The enumerations that the whole game shares. Their names and numbers are stored and sent, so neither may change.

NAMED_ENUM(Team, None, Team1, Team2, All);
NAMED_ENUM(GameMode, TDM, FFA, CTF, SND, CP, GR, LSM, ELIM, DM, ZM);
NAMED_ENUM(MatchState, Starting, Playing, Waiting, Finishing);
NAMED_ENUM(RoundStyle, Rounds, OneMatch);
NAMED_ENUM(RoomTimeState, None, Started, Countdown, Waiting, StartedAfterCountdown);
NAMED_ENUM(DamageCause, Player, Bot, Explosion = 3, FallDamage, Self, Map, Fire, Vehicle);
NAMED_ENUM(PlayerClass, Assault, Recon, Support, Engineer);
NAMED_ENUM(GunType, Shotgun, Machinegun, Sniper, Pistol, Burst, Grenade, Knife, Launcher, Zombie);
NAMED_ENUM(AmmunitionType, Clips, Bullets);
NAMED_ENUM(KillFeedWeaponShowMode, WeaponName, WeaponIcon);
NAMED_ENUM(LobbyJoinMethod, DirectToMap = 1, WaitingRoom);
NAMED_ENUM(KillCameraType, OrbitTarget, ObserveDeath);
NAMED_ENUM(ZombieType, Normal, Boss);
