/*
 * Gives each field type a Codec, a table of functions that read, write and copy a value through
 * untyped pointers, so that code without knowledge of the type can handle its fields. CodecOf<T>
 * finds the table through the specialisations of CodecFor. Those for containers, optionals and
 * maps call the codec of their element type, so nested types work without further code.
 * ReadContext goes down through reading and Remap through copying, as far as the references that
 * may lie inside.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/base/enums.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// How each kind of field is read from content, written out and copied. A field can be a bool, number, string, vector,
// quaternion (Euler angles in content), Color, Rect, Curve, Gradient, LayerMask, Node, named enum, Ref, AssetRef or
// Event; a List, vector, array, optional or string-keyed map of those; a struct with a `Describe`; or a value with
// `static T FromNode(const Node&)`.
namespace engine {

/// Where a value is being read, which decides what its references mean. Empty outside a scene or template.
struct ReadContext {
    Object* object = nullptr;
    const class TreeBuilder* builder = nullptr;
};

/// Maps the objects and components of an original to those of its copy.
class Remap {
public:
    virtual ~Remap() = default;
    /// The entity itself when it lies outside what was copied.
    virtual Entity* CopyOf(Entity* original) const = 0;
};

/// What a clip needs to know to write a field.
enum class ValueKind { Other, Bool, Int, Float, Vector2, Vector3, Vector4, Quaternion, Color };

// Nothing checks the untyped pointers: each must lead to a constructed value of exactly the type
// the codec was made for.
struct Codec {
    void (*read)(void* value, const Node& node, const ReadContext& context);
    Node (*write)(const void* value);
    // Both pointers are to the same type. A reference inside the value is passed through remap, so
    // that a copied tree refers to its own parts instead of the original's.
    void (*copy)(void* to, const void* from, const Remap& remap);
    /// False for a reference to nothing and for an empty text or list.
    bool (*isSet)(const void* value);
    ValueKind kind;
};

// Left without a definition, so a field of an unsupported type is a compile error instead of a
// failure at run time.
template <class T>
struct CodecFor;

template <class T>
const Codec& CodecOf() {
    return CodecFor<T>::Get();
}

/// Reads one value: `Read<Vector3>(node["size"])`.
template <class T>
T Read(const Node& node, const ReadContext& context = {}) {
    // The type needs a default constructor, because a codec fills an existing value instead of
    // creating one.
    T value{};
    CodecOf<T>().read(&value, node, context);
    return value;
}

template <class T>
Node Write(const T& value) {
    return CodecOf<T>().write(&value);
}

// Declares the specialisation and leaves Get to a source file, so a type listed below also needs a
// definition of its Get.
#define ENGINE_PLAIN_CODEC(T)      \
    template <>                    \
    struct CodecFor<T> {           \
        static const Codec& Get(); \
    }
ENGINE_PLAIN_CODEC(bool);
ENGINE_PLAIN_CODEC(int);
ENGINE_PLAIN_CODEC(unsigned);
ENGINE_PLAIN_CODEC(long);
ENGINE_PLAIN_CODEC(std::uint8_t);
ENGINE_PLAIN_CODEC(float);
ENGINE_PLAIN_CODEC(double);
ENGINE_PLAIN_CODEC(std::string);
ENGINE_PLAIN_CODEC(Vector2);
ENGINE_PLAIN_CODEC(Vector3);
ENGINE_PLAIN_CODEC(Vector4);
ENGINE_PLAIN_CODEC(Quaternion);
ENGINE_PLAIN_CODEC(Color);
ENGINE_PLAIN_CODEC(Rect);
ENGINE_PLAIN_CODEC(Curve);
ENGINE_PLAIN_CODEC(Gradient);
ENGINE_PLAIN_CODEC(LayerMask);
ENGINE_PLAIN_CODEC(Node);
// Shared by every Event type, whatever its arguments, through the specialisation further down.
ENGINE_PLAIN_CODEC(EventBase);
#undef ENGINE_PLAIN_CODEC

namespace detail {

// Copies for types without object references inside, which is why the remap goes unused. A type
// that holds a Ref would keep pointing at the original's objects if it were copied this way.
template <class T>
void Assign(void* to, const void* from, const Remap&) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}
bool AlwaysSet(const void*);
int ReadEnum(const EnumTable& table, const Node& node);
/// A null `cast` asks for the object itself.
Object::Found ReadReference(const Node& node, const ReadContext& context, Object::Cast cast,
                            const std::type_info& type);
Node WriteReference(const Entity* target);
// The test decides which assets are acceptable, and the caller casts the result to its own type
// without checking again.
std::shared_ptr<Asset> ReadAsset(const Node& node, AssetTest test, const std::type_info& type);
Node WriteAsset(const Asset* asset);

// Serves containers that can grow and fixed arrays alike. Each item goes through its own codec,
// apart from the shortcuts for bool and other arithmetic types.
template <class Container>
struct SequenceCodec {
    using Item = typename Container::value_type;
    // Detected by whether clear() exists: std::vector has it, std::array doesn't.
    static constexpr bool Resizable = requires(Container items) { items.clear(); };

    static void ReadItems(void* value, const Node& node, const ReadContext& context) {
        auto& items = *static_cast<Container*>(value);
        if constexpr (Resizable) {
            // Clearing before resizing gives fresh items. With resize alone, items from an earlier
            // read would remain and be read over.
            items.clear();
            items.resize(node.Items().size());
        }
        // Can only fail for a fixed array, as a resizable one has just been given the size of the
        // list. Two items for a std::array of three are an error, and the array is left as it was.
        if (items.size() != node.Items().size()) node.Fail("expected " + std::to_string(items.size()) + " items");
        for (std::size_t index = 0; index < items.size(); ++index) {
            // std::vector<bool> hands out proxies instead of real bools, so there is no address to
            // give to a codec.
            if constexpr (std::is_same_v<Item, bool>) {
                items[index] = node.Items()[index].AsBool();
            } else {
                CodecOf<Item>().read(&items[index], node.Items()[index], context);
            }
        }
    }
    static Node WriteItems(const void* value) {
        std::vector<Node> nodes;
        // For std::vector<bool> the reference binds to a temporary bool, so writing needs no
        // special case.
        for (const Item& item : *static_cast<const Container*>(value)) nodes.push_back(Write(item));
        return Node::Sequence(std::move(nodes));
    }
    static void CopyItems(void* to, const void* from, const Remap& remap) {
        auto& target = *static_cast<Container*>(to);
        const auto& source = *static_cast<const Container*>(from);
        // Numbers and bools hold no references, so the container can be assigned whole. This also
        // keeps std::vector<bool> away from the loop, which takes the address of each item.
        if constexpr (std::is_arithmetic_v<Item>) {
            target = source;
        } else {
            if constexpr (Resizable) target.resize(source.size());
            for (std::size_t index = 0; index < source.size(); ++index) {
                // Item by item, so that a Ref anywhere inside, even in a list of lists, is mapped
                // to the copy.
                CodecOf<Item>().copy(&target[index], &source[index], remap);
            }
        }
    }
    // A fixed array of at least one item counts as set, whatever its items hold.
    static bool HasItems(const void* value) { return !static_cast<const Container*>(value)->empty(); }
    static const Codec& Get() {
        static constexpr Codec codec{&ReadItems, &WriteItems, &CopyItems, &HasItems, ValueKind::Other};
        return codec;
    }
};

}  // namespace detail

template <class T>
struct CodecFor<std::vector<T>> : detail::SequenceCodec<std::vector<T>> {};
template <class T>
struct CodecFor<List<T>> : detail::SequenceCodec<List<T>> {};
template <class T, std::size_t N>
struct CodecFor<std::array<T, N>> : detail::SequenceCodec<std::array<T, N>> {};
template <class... Args>
struct CodecFor<Event<Args...>> : CodecFor<EventBase> {};

// Enums are written by name, and read by name or by the number of a listed entry, so the cast from
// int gets a value that the table knows.
template <NamedEnum E>
struct CodecFor<E> {
    static const Codec& Get() {
        static constexpr Codec codec{
            [](void* value, const Node& node, const ReadContext&) {
                *static_cast<E*>(value) = static_cast<E>(detail::ReadEnum(EnumTableOf(E{}), node));
            },
            [](const void* value) { return Node::Scalar(EnumName(*static_cast<const E*>(value))); }, &detail::Assign<E>,
            &detail::AlwaysSet, ValueKind::Other};
        return codec;
    }
};

// Asks only that the call compiles, not what it returns. The codec below also needs the result to
// be assignable to T.
template <class T>
concept ReadsItself = requires(const Node& node) {
    T::FromNode(node);
};

template <ReadsItself T>
struct CodecFor<T> {
    static const Codec& Get() {
        static constexpr Codec codec{
            [](void* value, const Node& node, const ReadContext&) { *static_cast<T*>(value) = T::FromNode(node); },
            []([[maybe_unused]] const void* value) {
                // ToNode is optional. A type that has only FromNode is written as null, so its
                // value doesn't survive being written and read back.
                if constexpr (requires(const T& typed) { typed.ToNode(); }) {
                    return static_cast<const T*>(value)->ToNode();
                } else {
                    return Node();
                }
            },
            &detail::Assign<T>, &detail::AlwaysSet, ValueKind::Other};
        return codec;
    }
};

template <class T>
struct CodecFor<std::optional<T>> {
    using Optional = std::optional<T>;
    static const Codec& Get() {
        static constexpr Codec codec{[](void* value, const Node& node, const ReadContext& context) {
                                         auto& optional = *static_cast<Optional*>(value);
                                         // Emptied first, so null content leaves it empty and any
                                         // other content is read into a newly made value with
                                         // nothing left from the old one. An empty optional is
                                         // written as null, which reads back the same way.
                                         optional.reset();
                                         if (!node.IsNull()) CodecOf<T>().read(&optional.emplace(), node, context);
                                     },
                                     [](const void* value) {
                                         const auto& optional = *static_cast<const Optional*>(value);
                                         return optional ? Write(*optional) : Node();
                                     },
                                     [](void* to, const void* from, const Remap& remap) {
                                         const auto& source = *static_cast<const Optional*>(from);
                                         static_cast<Optional*>(to)->reset();
                                         // The contained value is made first and then filled by
                                         // its own codec, which maps references inside it;
                                         // assigning the optional would skip that.
                                         if (source)
                                             CodecOf<T>().copy(&static_cast<Optional*>(to)->emplace(), &*source, remap);
                                     },
                                     [](const void* value) { return static_cast<const Optional*>(value)->has_value(); },
                                     ValueKind::Other};
        return codec;
    }
};

template <class T, class Order>
struct CodecFor<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;
    static const Codec& Get() {
        static constexpr Codec codec{[](void* value, const Node& node, const ReadContext& context) {
                                         auto& map = *static_cast<Map*>(value);
                                         // Reading replaces the map rather than adding to it, so
                                         // keys that are missing from the content are gone
                                         // afterwards.
                                         map.clear();
                                         for (const auto& entry : node.Entries())
                                             CodecOf<T>().read(&map[entry.key], entry.value, context);
                                     },
                                     [](const void* value) {
                                         std::vector<Node::Entry> entries;
                                         // Entries come out in the order of the map, not in that
                                         // of the content they were read from.
                                         for (const auto& [key, item] : *static_cast<const Map*>(value))
                                             entries.push_back({key, Write(item)});
                                         return Node::Map(std::move(entries));
                                     },
                                     [](void* to, const void* from, const Remap& remap) {
                                         auto& target = *static_cast<Map*>(to);
                                         target.clear();
                                         for (const auto& [key, item] : *static_cast<const Map*>(from)) {
                                             // The key is copied as it stands, and the value goes
                                             // through its codec for the sake of references.
                                             CodecOf<T>().copy(&target[key], &item, remap);
                                         }
                                     },
                                     [](const void* value) { return !static_cast<const Map*>(value)->empty(); },
                                     ValueKind::Other};
        return codec;
    }
};

// A reference is read by name, written by name and, when copied, moved over to the copied tree. T
// may be Object, a component type or another class that components derive from.
template <class T>
struct CodecFor<Ref<T>> {
    static Entity* EntityOf(const void* value) {
        // T need not derive from Entity, so the way to the entity is found at run time. An empty
        // reference gives null, which counts as not set.
        return dynamic_cast<Entity*>(static_cast<const Ref<T>*>(value)->Get());
    }
    static const Codec& Get() {
        static constexpr Codec codec{
            [](void* value, const Node& node, const ReadContext& context) {
                // A null cast asks for the object itself. For other types the cast returns a T* as
                // void*, and turning it back with static_cast is right only because it goes to the
                // same T.
                Object::Cast cast = nullptr;
                if constexpr (!std::is_same_v<T, Object>) cast = &Object::CastTo<T>;
                const Object::Found found = detail::ReadReference(node, context, cast, typeid(T));
                *static_cast<Ref<T>*>(value) = Ref<T>(static_cast<T*>(found.target), found.life);
            },
            [](const void* value) { return detail::WriteReference(EntityOf(value)); },
            [](void* to, const void* from, const Remap& remap) {
                // An empty reference passes null on, so each Remap has to accept it. An entity
                // outside the copied tree comes back unchanged, and the reference goes on pointing
                // to it. The life is taken from the target, not from the original.
                Entity* target = remap.CopyOf(EntityOf(from));
                *static_cast<Ref<T>*>(to) = target ? Ref<T>(dynamic_cast<T*>(target), target->Life()) : Ref<T>();
            },
            [](const void* value) { return EntityOf(value) != nullptr; }, ValueKind::Other};
        return codec;
    }
};

// Copies share the asset instead of duplicating it, so plain assignment is enough and no remap is
// needed. Reading casts the pointer without a check, relying on the IsAssetOf<T> test given to
// ReadAsset.
template <class T>
struct CodecFor<AssetRef<T>> {
    static const Codec& Get() {
        static constexpr Codec codec{
            [](void* value, const Node& node, const ReadContext&) {
                *static_cast<AssetRef<T>*>(value) =
                    std::static_pointer_cast<T>(detail::ReadAsset(node, &IsAssetOf<T>, typeid(T)));
            },
            [](const void* value) { return detail::WriteAsset(static_cast<const AssetRef<T>*>(value)->Get()); },
            &detail::Assign<AssetRef<T>>,
            [](const void* value) { return static_cast<bool>(*static_cast<const AssetRef<T>*>(value)); },
            ValueKind::Other};
        return codec;
    }
};

}  // namespace engine
