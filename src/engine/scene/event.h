#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Node;
struct ActionBinding;

/// Logs the exception being handled as an error. Call it in a catch-all block.
void ReportException(const char* during) noexcept;

/// Runs game code so that a failure ends only that code, with an error in the log.
template <class Function>
void Guarded(const char* during, Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        ReportException(during);
    }
}

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener added with this owner.
    void RemoveAll(const void* owner);
    /// Removes every listener added by code; actions bound in content stay.
    void Clear() { listeners_.reset(); }
    bool HasListeners() const;

    /// The actions that content has bound to this event.
    std::vector<std::shared_ptr<const ActionBinding>> actions;

protected:
    struct Key {
        const void* owner = nullptr;
        std::uintptr_t handler = 0;
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        Lifetime life;
        std::function<void(void* const*)> call;
    };

    template <class Owner>
    static Lifetime LifeOf(Owner* owner) {
        if constexpr (std::is_base_of_v<Entity, Owner>) return owner->Life();
        return {};
    }
    template <class Method>
    static std::uintptr_t HandlerOf(Method method) {
        struct Words {
            std::uintptr_t pointer, adjustment;
        };
        const auto words = std::bit_cast<Words>(method);
        return words.pointer + words.adjustment;
    }

    void AddListener(Listener listener);
    void RemoveListener(Key key);
    void CallListeners(void* const* args) const;
    void CallActions() const;
    void CallActions(bool value) const;
    void CallActions(int value) const;
    void CallActions(float value) const;
    void CallActions(const std::string& value) const;

private:
    std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// Calls its listeners in order, on a snapshot. Duplicates are allowed. A listener whose owning component is gone is
/// skipped. As a described field, content can bind actions to it.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            AddListener({{owner, HandlerOf(handler)}, LifeOf(owner), Wrap([owner, handler](auto&... args) {
                             (owner->*handler)(args...);
                         })});
        } else {
            AddListener({{owner, 0}, LifeOf(owner), Wrap(std::move(handler))});
        }
    }
    /// A listener that lasts as long as the event.
    template <class Handler>
    void Add(Handler handler) {
        AddListener({{}, {}, Wrap(std::move(handler))});
    }
    /// Removes the last such listener, if any.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        RemoveListener({owner, HandlerOf(method)});
    }

    void operator()(Args... args) const {
        if (!actions.empty()) {
            if constexpr (sizeof...(Args) == 1 && (IsPlain<std::decay_t<Args>> && ...)) {
                CallActions(args...);
            } else {
                CallActions();
            }
        }
        void* const pointers[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        CallListeners(pointers);
    }
    void Invoke(Args... args) const { (*this)(args...); }

private:
    template <class T>
    static constexpr bool IsPlain =
        std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

    template <class Handler>
    static std::function<void(void* const*)> Wrap(Handler handler) {
        return [handler = std::move(handler)](void* const* args) mutable {
            Unpack(handler, args, std::index_sequence_for<Args...>{});
        };
    }
    template <class Handler, std::size_t... Index>
    static void Unpack(Handler& handler, [[maybe_unused]] void* const* args, std::index_sequence<Index...>) {
        handler(*static_cast<std::remove_reference_t<Args>*>(args[Index])...);
    }
};

}  // namespace engine
