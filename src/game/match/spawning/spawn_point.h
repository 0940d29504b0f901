#pragma once

#include "game/ground/update/realtime_helper.h"

/// What the spawn points of maps and of user levels have in common.
class SpawnArea : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<SpawnArea>& type);

    void HideMarker();

    Team m_Team = Team::All;
    /// The radius, in metres.
    float SpawnSpace = 3.0f;
};

/// A spawn area of a built-in map.
class kx_SpawnPoint : public SpawnArea {
public:
    static void Describe(engine::Type<kx_SpawnPoint>& type);

private:
    void OnEnable() override;
    void OnStart() override;
};

/// A spawn area placed in the level editor.
class kx_SpawnPointEditor : public SpawnArea {
public:
    static void Describe(engine::Type<kx_SpawnPointEditor>& type);

    /// The points of the level being played.
    static inline List<Ref<kx_SpawnPointEditor>> SpawnPoints;

private:
    void OnEnable() override;
    void OnDestroy() override;
};
