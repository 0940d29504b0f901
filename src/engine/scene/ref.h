#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Says whether an entity is still there, without keeping it alive.
struct Lifetime {
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool Alive() const { return slot && *slot == generation; }
};

/// What objects and components share: an identity that weak references can follow.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Lifetime Life() const { return life_; }
    /// Unique within the run.
    int InstanceId() const { return instanceId_; }

private:
    friend class Lifecycle;
    void Expire();

    Lifetime life_;
    int instanceId_;
};

[[noreturn]] void ThrowMissingReference(const char* where);

/// A weak handle to an object, a component, or an interface that a component implements. It reads as none once its
/// target is destroyed, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, U>) {
            life_ = target->Life();
        } else {
            life_ = dynamic_cast<const Entity&>(*target).Life();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), life_(other.Life()) {}
    Ref(T* target, Lifetime life) : target_(target), life_(life) {}

    /// Null when none.
    T* Get() const { return life_.Alive() ? target_ : nullptr; }
    T* operator->() const {
        if (!life_.Alive()) ThrowMissingReference(__PRETTY_FUNCTION__);
        return target_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life_.Alive(); }
    Lifetime Life() const { return life_; }

    /// None when the target is no U.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, life_) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return Get() == other; }
    const void* Identity() const { return life_.Alive() ? life_.slot : nullptr; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
