#pragma once

#include <cstdint>
#include <functional>

#include "game/prelude.h"

class kx_PlayerReferences;

/// Short cuts to the local player for code that has no reference to him.
class kx_KRTA {
public:
    /// None while he is not spawned.
    static Ref<kx_PlayerReferences> LocalPlayerReferences();

    class LocalPlayer {
    public:
        static int ViewID();
        /// Kills him where he stands. The third counted suicide takes him out of the match.
        static void Suicide(bool increaseWarnings);
        /// Tells `callback` when he looks at the object with that instance id, or away. 0 without a local player.
        static std::uint8_t AddCameraRayDetection(int objectName, std::function<void(bool)> callback, std::uint8_t id);
        static void RemoveCameraDetection(int objectName, std::uint8_t id);
    };
};
