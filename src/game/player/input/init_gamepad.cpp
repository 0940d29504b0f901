#include "game/player/input/input.h"

/// Chooses the binding layout when its scene opens.
class InitGamepad : public engine::Component {
private:
    void OnCreate() override { kx_Input::SetUpScene(); }
};

REGISTER_COMPONENT(InitGamepad);
