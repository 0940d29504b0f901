/*
 * Passes a force and a direction to the player's first-person controller when he enters the
 * trigger, and leaves the movement itself to that controller. The direction is worked out anew for
 * each jump, so a platform whose arrow turns launches along its present axis.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/ground/tags.h"
#include "game/player/movement/first_person_controller.h"

/// A trigger that launches the local player along an axis of its arrow, or straight up without one.
class kx_JumpPlatform : public engine::Component {
public:
    /// Up, forward and right.
    NAMED_MEMBER_ENUM(Axis, Green, Blue, Red);

    static void Describe(engine::Type<kx_JumpPlatform>& type) {
        type.Field("JumpForce", &kx_JumpPlatform::JumpForce)
            .Field("Arrow", &kx_JumpPlatform::Arrow)
            .Field("ArrowAlignment", &kx_JumpPlatform::ArrowAlignment)
            .Field("JumpSound", &kx_JumpPlatform::JumpSound);
    }

    /// Metres per second.
    float JumpForce = 15.0f;
    Ref<Object> Arrow;
    Axis ArrowAlignment = Axis::Green;
    AssetRef<engine::AudioClip> JumpSound;

private:
    void OnTriggerEnter(engine::Collider& other) override {
        // Other objects can enter the trigger as well, and they need not have the controller that
        // is used unchecked below.
        if (!other.Self().HasTag(Tags::LocalPlayer)) return;
        other.GetComponent<kx_FirstPersonController>()->PlatformJump(JumpForce, Direction());
        engine::AudioSource::PlayClipAtPoint(JumpSound, Self().Position());
    }

    // The axes turn with the arrow. One tilted forward by 45 degrees gives, for Green, about 0.71
    // up and 0.71 forward.
    Vector3 Direction() const {
        if (!Arrow) return engine::Axis::Up;
        if (ArrowAlignment == Axis::Green) return Arrow->Up();
        return ArrowAlignment == Axis::Blue ? Arrow->Forward() : Arrow->Right();
    }
};

REGISTER_COMPONENT(kx_JumpPlatform);
