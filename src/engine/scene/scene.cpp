/*
 * Offers the scene-wide operations: copying, destroying, keeping and finding objects. Lifecycle
 * does the work on object lifetimes, and the searches by name, path and tag share Walk over the
 * root objects. Walk sees only objects active in the hierarchy, unlike Object::Find.
 */
#include "engine/scene/scene.h"

#include "engine/assets/library.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

/// Visits the active objects in order until `visit` returns true, and gives that object.
template <class Visit>
Object* Walk(const List<Object*>& objects, const Visit& visit) {
    for (Object* object : objects) {
        // Skips the whole subtree, and tests a parent before its children.
        if (!object->ActiveInHierarchy()) continue;
        if (visit(*object)) return object;
        if (Object* found = Walk(object->Children(), visit)) return found;
    }
    return nullptr;
}

bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    // Names are stripped from the end while climbing. "Arm/Hand" on Hand leaves "Arm/", and its
    // parent Arm uses up the rest. A leading slash ties the path to a root: "/Body" on a root Body
    // leaves "/".
    if (!object.Parent()) return path == "/";
    return path.back() == '/' && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

Ref<Object> FindTemplate(std::string_view name) {
    return Library::Get().Template(name);
}

Ref<Object> Instantiate(Ref<Object> original, const Placement& placement) {
    Object& copy = Lifecycle::Get().Copy(*original);
    // Parenting comes first because the position and rotation below are world values, converted
    // through the parent. Where they are not given, the copy keeps its local pose under the new
    // parent.
    copy.SetParent(placement.parent, Keep::LocalPose);
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    // Runs after placement and before Release, so the callback sees the copy in its final place.
    if (placement.prepare) Guarded("the preparation of a copy", [&] { placement.prepare(copy); });
    Lifecycle::Get().Release({&copy});
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original) {
    return Instantiate(original, Placement{});
}

Ref<Object> Instantiate(Ref<Object> original, const Vector3& position, const Quaternion& rotation) {
    return Instantiate(original, {.position = position, .rotation = rotation});
}

Ref<Object> InstantiateUnder(Ref<Object> original, Ref<Object> parent) {
    return Instantiate(original, {.parent = parent});
}
void Destroy(Ref<Entity> target, float delaySeconds) {
    Lifecycle::Get().ScheduleDestruction(target, delaySeconds);
}

void KeepAcrossScenes(Object& object) {
    // Detaching keeps the world pose by default, so the object does not jump when it becomes a
    // root.
    object.SetParent({});
    Lifecycle::Get().Keep(object);
}

const List<Object*>& RootObjects() {
    return Lifecycle::Get().Roots();
}

Ref<Object> FindObject(std::string_view nameOrPath) {
    // A full pass by name comes first, so an object whose own name contains the slash beats any
    // match by path.
    if (Object* named = Walk(RootObjects(), [&](const Object& object) { return object.Name() == nameOrPath; }))
        return named;
    // Without a slash the path test could match nothing but an equal name, which has just failed.
    if (nameOrPath.find('/') == nameOrPath.npos) return {};
    return Walk(RootObjects(), [&](const Object& object) { return PathEndsWith(object, nameOrPath); });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return Walk(RootObjects(), [&](const Object& object) { return object.HasTag(tag); });
}

List<Ref<Object>> FindAllWithTag(std::string_view tag) {
    List<Ref<Object>> found;
    Walk(RootObjects(), [&](Object& object) {
        if (object.HasTag(tag)) found.Add(object);
        // Returning false keeps Walk going, so it visits every active object instead of stopping
        // at the first match.
        return false;
    });
    return found;
}

std::vector<Object::Found> FindInstances(Object::Cast cast, Inactive inactive, bool firstOnly) {
    return Lifecycle::Get().FindInstances(cast, inactive, firstOnly);
}

}  // namespace engine
