#include "game/ground/utility/utility_helper.h"

/// Moves an item of a user's level up and down for ever.
class kx_ItemFloater : public engine::Component {
public:
    static void Describe(engine::Type<kx_ItemFloater>& type) {
        type.Field("amount", &kx_ItemFloater::amount).Field("speed", &kx_ItemFloater::speed);
    }

    /// The rise in metres.
    float amount = 1.0f;
    /// Seconds for each way.
    float speed = 4.0f;

private:
    void OnEnable() override {
        if (kx_UtilityHelper::IsLevelScene()) StartRoutine(Float());
    }

    // Back to the bottom, or an item that is hidden and shown again would climb.
    void OnDisable() override {
        StopAllRoutines();
        SetRise(0.0f);
    }

    Routine Float() {
        for (bool rising = true;; rising = !rising) {
            for (float done = 0.0f; done < 1.0f;) {
                co_await engine::NextFrame();
                done = speed > 0.0f ? std::min(done + Time::Delta() / speed, 1.0f) : 1.0f;
                SetRise(amount * (rising ? done : 1.0f - done));
            }
        }
    }

    void SetRise(float rise) {
        Self().SetPosition(Self().Position() + engine::Axis::Up * (rise - rise_));
        rise_ = rise;
    }

    float rise_ = 0.0f;
};

REGISTER_COMPONENT(kx_ItemFloater);
