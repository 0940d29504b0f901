#pragma once

#include "engine/assets/type.h"

namespace engine {

/// The sky, ambient light and fog of a place. The defaults are a clear day.
struct Atmosphere {
    static void Describe(Type<Atmosphere>& type);

    Color zenith{0.25f, 0.5f, 0.88f};
    /// Also the colour of the fog.
    Color horizon{0.78f, 0.87f, 0.95f};
    Color cloudColor{1.0f, 0.99f, 0.97f};
    /// 0 clear to 1 overcast.
    float clouds = 0.45f;
    float stars = 0;
    /// The light from above and from below in the shade.
    Color skyLight{0.7f, 0.73f, 0.86f};
    Color groundLight{0.74f, 0.63f, 0.55f};
    /// Fog begins at `fogStart` and hides half at `fogDistance`; 0 means no fog.
    float fogStart = 15;
    float fogDistance = 200;
};

/// Gives the scene its atmosphere. Of several, the one enabled last counts.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(Type<Environment>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
