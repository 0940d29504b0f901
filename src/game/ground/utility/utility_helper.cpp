/*
 * Gathers small stateless operations that the rest of the game shares: loading scenes by name or
 * position, locking the cursor, clamping angles and rotations, ordering players, finding children
 * by name and looking up a level's rules. Most are independent of one another; what they share is
 * the two static switches for the cursor and the gamepad layout, which other code sets.
 */
#include "game/ground/utility/utility_helper.h"

#include <climits>

#include "engine/platform/cursor.h"
#include "game/ground/network/extensions.h"

namespace {

constexpr float FullTurn = 360.0f;

Ref<Object> FindByName(Object& object, std::string_view name, bool inactiveObjects) {
    // When inactive objects are excluded, one of them hides its whole subtree, active children
    // included.
    if (!inactiveObjects && !object.ActiveSelf()) return {};
    if (object.Name() == name) return object;
    for (Object* child : object.Children()) {
        // Depth first: a match deep under the first child wins over a direct second child.
        if (const auto found = FindByName(*child, name, inactiveObjects)) return found;
    }
    return {};
}

}  // namespace

void kx_UtilityHelper::LoadLevel(std::string_view scene) {
    engine::LoadScene(scene);
}

void kx_UtilityHelper::LoadLevel(int scene) {
    // `scene` has to be a position within the list, counted from 0.
    LoadLevel(engine::Read<List<std::string>>(*engine::Constant("scenes.order"))[scene]);
}

std::shared_ptr<engine::SceneLoad> kx_UtilityHelper::LoadLevelAsync(std::string_view scene) {
    return engine::LoadSceneInBackground(scene);
}

std::string kx_UtilityHelper::GetSceneName() {
    return engine::SceneName();
}

bool kx_UtilityHelper::IsLevelScene() {
    return engine::SceneName() == SceneNames::TestPlay || engine::SceneName() == SceneNames::CustomLevel;
}

void kx_UtilityHelper::LockCursor(bool lock) {
    // The block holds back unlocking as well as locking.
    if (!BlockCursorForUser) engine::Cursor::SetLocked(lock);
}

bool kx_UtilityHelper::isMobile() {
    // As long as no function is installed, the answer is true.
    return !(GamePadLayout && GamePadLayout());
}

float kx_UtilityHelper::ClampAngle(float angle, float min, float max) {
    // At most one turn is taken off or added: 400 becomes 40, while 360 itself stays as it is.
    if (angle < -FullTurn) angle += FullTurn;
    if (angle > FullTurn) angle -= FullTurn;
    return engine::Clamp(angle, min, max);
}

float kx_UtilityHelper::Clamp360Angle(float angle, float min, float max) {
    if (min <= max) return engine::Clamp(angle, min, max);
    // With min 300 and max 60, the angles 350 and 20 pass unchanged, 100 becomes 60 and 250
    // becomes 300.
    return angle > min || angle <= max ? angle : GetNearestBetweenTwo(angle, min, max);
}

Quaternion kx_UtilityHelper::ClampRotationAroundAxis(Quaternion rotation, float minimum, float maximum, Axis axis) {
    // A half turn has no w to divide by; one that is a hair short of it clamps to the same angle.
    constexpr float LeastW = 1e-6f;
    const float w = std::copysign(std::max(std::abs(rotation.w), LeastW), rotation.w);
    // Division by w leaves the tangent of half the angle in the component of a turn about a single
    // axis. For 90 degrees about X, x equals w, the quotient is 1, and twice its arctangent is 90
    // again; a maximum of 60 then stores tan 30, about 0.577.
    rotation = Quaternion(1.0f, rotation.x / w, rotation.y / w, rotation.z / w);

    float& part = axis == Axis::X ? rotation.x : rotation.y;
    const float degrees = engine::Clamp(2.0f * std::atan(part) * engine::RadiansToDegrees, minimum, maximum);
    part = std::tan(degrees * engine::DegreesToRadians / 2.0f);
    // With w fixed at 1 the length is no longer 1, so it has to be restored.
    return glm::normalize(rotation);
}

float kx_UtilityHelper::GetNearestBetweenTwo(float value, float min, float max) {
    return std::abs(value - max) <= std::abs(value - min) ? max : min;
}

std::string kx_UtilityHelper::GetTimeFormat(float minutes, float seconds) {
    // Fractions are cut off, not rounded: 3.9 minutes and 7.8 seconds give "03:07".
    return engine::Format("{0:00}:{1:00}", static_cast<int>(minutes), static_cast<int>(seconds));
}

int kx_UtilityHelper::GetSortPlayerByKills(const online::Player& player1, const online::Player& player2) {
    // Widened before subtracting, so that extreme counts cannot overflow. With 5 kills against 3
    // the result is -2, which puts the first player ahead.
    const long long difference = 0LL + kx_Extensions::GetKills(player2) - kx_Extensions::GetKills(player1);
    // Clamping keeps the sign, which a plain narrowing could flip.
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}

Ref<Object> kx_UtilityHelper::FindInChildren(Ref<Object> object, std::string_view name, bool inactiveObjects) {
    const auto found = FindByName(*object, name, inactiveObjects);
    if (!found) Log::Error("{} has no child named '{}'.", object->Path(), name);
    return found;
}

const SettingsValue* kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings setting) {
    const auto rule = GameSettings::Settings.find(setting);
    // The value still belongs to GameSettings::Settings; the caller only borrows it.
    return rule == GameSettings::Settings.end() ? nullptr : rule->second.get();
}
