#pragma once

#include <any>
#include <bit>

#include "engine/assets/codec.h"
#include "engine/scene/world.h"

namespace engine {

enum FieldRule {
    Optional,
    /// Content must give it a value.
    Required,
    /// Run-time state: tests can read it, content cannot set it, and copies do not take it.
    Transient,
};

struct FieldInfo {
    std::string name;
    /// From the start of the described class.
    std::ptrdiff_t offset;
    const Codec* codec;
    FieldRule rule;

    void* In(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + offset; }
    /// For a field of the component's own Description().
    void* Of(Component& component) const { return In(dynamic_cast<void*>(&component)); }
};

/// A method that content can bind to an event.
struct ActionInfo {
    std::string name;
    /// Null for a method without a parameter; else throws if the node is no valid argument.
    void (*checkArgument)(const Node&);
    std::function<void(Component&, const Node& argument)> call;
};

/// What a class's `Describe` said about it.
class TypeInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    /// Remote calls by name; what they hold is the network layer's business.
    std::map<std::string, std::any, std::less<>> calls;
    /// The field that takes the value when content gives no map, as in `Text: PLAY`.
    std::string mainField;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Asset> (*makeAsset)() = nullptr;
    Object::Cast cast = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;
    void AddField(const char* fieldName, std::ptrdiff_t offset, const Codec& codec, FieldRule rule);
    void Inherit(const TypeInfo& base, std::ptrdiff_t offset);

    void ReadFields(void* instance, const Node& node, const ReadContext& context) const;
    Node WriteFields(const void* instance) const;
    void CopyFields(void* to, const void* from, const Remap& remap) const;

    /// Registered components and assets; null when unknown.
    static const TypeInfo* Find(std::string_view typeName);
    static const TypeInfo* Find(const std::type_info& type);
    static std::vector<const TypeInfo*> All();
    static bool Register(std::string_view typeName, const std::type_info& type, TypeInfo& (*describe)());
};

template <class T>
TypeInfo& TypeOf();

/// The builder that a class's `static void Describe(Type<T>&)` fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    /// Takes over the fields, actions and calls of a base class.
    template <class Parent>
    Type& Base() {
        char T::*const start = std::bit_cast<char Parent::*>(std::ptrdiff_t{0});
        info_.Inherit(TypeOf<Parent>(), std::bit_cast<std::ptrdiff_t>(start));
        return *this;
    }

    template <class Value, class Class>
    Type& Field(const char* name, Value Class::*member, FieldRule rule = Optional) {
        Value T::*const own = member;
        info_.AddField(name, std::bit_cast<std::ptrdiff_t>(own), CodecOf<Value>(), rule);
        return *this;
    }

    Type& MainField(const char* name) {
        info_.mainField = name;
        return *this;
    }

    template <class Result, class Class>
    Type& Action(const char* name, Result (Class::*method)()) {
        info_.actions.push_back(
            {name, nullptr, [method](Component& target, const Node&) { (static_cast<T&>(target).*method)(); }});
        return *this;
    }

    template <class Result, class Class, class Parameter>
    Type& Action(const char* name, Result (Class::*method)(Parameter)) {
        using Argument = std::decay_t<Parameter>;
        info_.actions.push_back({name, [](const Node& node) { Read<Argument>(node); },
                                 [method](Component& target, const Node& node) {
                                     (static_cast<T&>(target).*method)(Read<Argument>(node));
                                 }});
        return *this;
    }

    /// Registers a remote call. The layer that defines `Rule` supplies `RegisterCall(Type<T>&, name, method, rule)`.
    template <class Method, class Rule>
    Type& Call(const char* name, Method method, Rule rule) {
        RegisterCall(*this, name, method, rule);
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info = [] {
        TypeInfo described;
        Type<T> type(described);
        if constexpr (Described<T>) T::Describe(type);
        return described;
    }();
    return info;
}

template <class T>
requires(Described<T> && !ReadsItself<T>) struct CodecFor<T> {
    static const Codec& Get() {
        static constexpr Codec codec{
            [](void* value, const Node& node, const ReadContext& context) {
                TypeOf<T>().ReadFields(value, node, context);
            },
            [](const void* value) { return TypeOf<T>().WriteFields(value); },
            [](void* to, const void* from, const Remap& remap) { TypeOf<T>().CopyFields(to, from, remap); },
            &detail::AlwaysSet, ValueKind::Other};
        return codec;
    }
};

template <class T>
TypeInfo& DescribeComponent() {
    TypeInfo& info = TypeOf<T>();
    info.cast = &Object::CastTo<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return info;
}

template <class T>
TypeInfo& DescribeAsset() {
    TypeInfo& info = TypeOf<T>();
    info.makeAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    return info;
}

/// The described fields of a value as JSON, and back. Reading skips unknown keys and throws a ContentError on bad text.
template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Write(value));
}
void ReadJsonInto(void* value, const Codec& codec, std::string_view text);
template <class T>
void FromJson(std::string_view text, T& value) {
    ReadJsonInto(&value, CodecOf<T>(), text);
}

}  // namespace engine

/// Makes a class known to content under its name without namespaces. A class with no Describe of its own has no fields.
#define REGISTER_COMPONENT(T)                                                        \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registered, __COUNTER__) = \
        ::engine::TypeInfo::Register(#T, typeid(T), &::engine::DescribeComponent<T>)
#define REGISTER_ASSET(T)                                                            \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registered, __COUNTER__) = \
        ::engine::TypeInfo::Register(#T, typeid(T), &::engine::DescribeAsset<T>)
