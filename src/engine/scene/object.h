#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/list.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named, tagged, layered node of the scene tree with a pose and components. A template is an Object too: one that
/// is in no scene and never runs.
class Object final : public Entity {
public:
    /// An empty, active object in the current scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Root/Child/Name", for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    bool IsTemplate() const { return isTemplate_; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsChildOf(const Object& ancestor) const;
    /// Copy the list before a loop that adds or moves children.
    const List<Object*>& Children() const { return children_; }
    int ChildCount() const { return children_.Count(); }
    Object& Child(int index) const { return *children_[index]; }
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);
    /// A child by its whole name, else by the path "Child/Grandchild". Sees inactive objects.
    Ref<Object> Find(std::string_view nameOrPath) const;
    /// The first descendant of that name at any depth. Sees inactive objects.
    Ref<Object> FindDescendant(std::string_view name) const;

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPose(const Vector3& position, const Quaternion& rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// The product of the scales up the tree; shear is not kept.
    Vector3 Scale() const;
    Vector3 EulerAngles() const;
    Matrix4 WorldMatrix() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);
    void SetPose(const Vector3& position, const Quaternion& rotation);
    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void LookAt(const Vector3& point, const Vector3& up = Axis::Up);
    /// Turns about the object's own axes.
    void Rotate(const Vector3& degrees);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// On an active object the component's create and enable hooks run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    // T may be a base class or an interface. Searches in children and parents begin with this object.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Search::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Search::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Search::Parents, Inactive::Include);
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return All<T>(Search::Self, Inactive::Include);
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Search::Children, inactive);
    }

    /// A component seen as some type, or null when it is not one.
    using Cast = void* (*)(Component*);
    struct Found {
        void* target = nullptr;
        Lifetime life;
    };
    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static List<Ref<T>> Typed(const std::vector<Found>& matches) {
        List<Ref<T>> typed;
        for (const Found& match : matches) typed.emplace_back(static_cast<T*>(match.target), match.life);
        return typed;
    }

private:
    friend class Lifecycle;
    friend class Component;
    enum class Search { Self, Children, Parents };

    Object() = default;

    template <class T>
    Ref<T> First(Search search, Inactive inactive) const {
        const Found found = FindFirst(&CastTo<T>, search, inactive);
        return {static_cast<T*>(found.target), found.life};
    }
    template <class T>
    List<Ref<T>> All(Search search, Inactive inactive) const {
        std::vector<Found> matches;
        FindEvery(&CastTo<T>, search, inactive, matches);
        return Typed<T>(matches);
    }
    Found FindFirst(Cast cast, Search search, Inactive inactive) const;
    void FindEvery(Cast cast, Search search, Inactive inactive, std::vector<Found>& matches) const;
    void InvalidatePose();
    void UpdatePose() const;

    Object* parent_ = nullptr;
    List<Object*> children_;
    Vector3 localPosition_{0.0f}, localScale_{1.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    mutable Vector3 position_, scale_;
    mutable Quaternion rotation_;
    mutable bool poseStale_ = true;
    bool activeSelf_ = true, activeInHierarchy_ = false;
    bool isTemplate_ = false, persistent_ = false, dying_ = false, building_ = false;
    int layer_ = 0;
    int poseWatchers_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace engine
