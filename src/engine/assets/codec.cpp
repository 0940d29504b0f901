/*
 * Implements the codecs for the built-in value types, and the reading and writing of enums,
 * references and assets for the templates in the header. Each plain type has a Parse overload that
 * fills a value from a node and a Print overload that makes a node from it, and PlainCodec ties
 * the pair into one table. Input that doesn't fit ends in Node::Fail on the node at fault. Several
 * types accept shorthand when read but are written in one full form.
 */
#include "engine/assets/codec.h"

#include <cxxabi.h>

#include "engine/assets/action_binding.h"
#include "engine/assets/library.h"
#include "engine/assets/tree_builder.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// The false marks the scalar as plain rather than text, which lets the JSON writer give out a
// number instead of a quoted string.
template <class Number>
Node NumberNode(Number number) {
    return Node::Scalar(ToString(number), false);
}

Node Numbers(std::initializer_list<float> numbers) {
    std::vector<Node> items;
    for (const float number : numbers) items.push_back(NumberNode(number));
    return Node::Sequence(std::move(items));
}

const std::vector<Node>& Exactly(const Node& node, std::size_t count) {
    if (node.Items().size() != count) node.Fail(Format("expected a list of {0}", count));
    return node.Items();
}

void Parse(const Node& node, bool& value) {
    value = node.AsBool();
}
void Parse(const Node& node, float& value) {
    value = node.AsFloat();
}
void Parse(const Node& node, double& value) {
    value = node.AsDouble();
}
// Null reads as an empty string, so a field can be blanked by leaving its value out.
void Parse(const Node& node, std::string& value) {
    value = node.IsNull() ? "" : node.AsString();
}
void Parse(const Node& node, Node& value) {
    value = node;
}

template <std::integral Whole>
void Parse(const Node& node, Whole& value) {
    // Checked before the cast, which would wrap silently: 256 for a std::uint8_t or -1 for an
    // unsigned fails here.
    if (!std::in_range<Whole>(node.AsLong())) node.Fail("the number is out of range");
    value = static_cast<Whole>(node.AsLong());
}

// A single number fills all parts, so 2 read as a Vector3 gives (2, 2, 2). A list must have
// exactly Size items.
template <int Size>
void Parse(const Node& node, glm::vec<Size, float>& value) {
    for (int index = 0; index < Size; ++index)
        value[index] = (node.IsScalar() ? node : Exactly(node, Size)[index]).AsFloat();
}

// Goes through Vector3 and so takes its shorthand too. Print turns the rotation back into Euler
// angles, which keeps both directions in the same form.
void Parse(const Node& node, Quaternion& value) {
    value = Euler(Read<Vector3>(node));
}

void Parse(const Node& node, Rect& value) {
    const auto numbers = Read<Vector4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

// Takes a scalar that Color::Parse understands, three numbers with alpha 1, or four numbers. Two
// items are a colour in any of these forms and an alpha that replaces its own: [[1, 0, 0], 0.5]
// gives (1, 0, 0, 0.5).
void Parse(const Node& node, Color& value) {
    if (node.IsScalar()) {
        const auto color = Color::Parse(node.AsString());
        if (!color) node.Fail("\"" + node.AsString() + "\" is no colour");
        value = *color;
    } else if (node.Items().size() == 2) {
        value = Read<Color>(node.Items()[0]).WithAlpha(node.Items()[1].AsFloat());
    } else {
        const Vector4 numbers = node.Items().size() == 3 ? Vector4(Read<Vector3>(node), 1) : Read<Vector4>(node);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    }
}

// A single number is a constant curve; otherwise each item is a [time, value] pair. The keys stay
// in the order of the content, as nothing here sorts them.
void Parse(const Node& node, Curve& value) {
    value = node.IsScalar() ? Curve::Constant(node.AsFloat()) : Curve();
    if (node.IsScalar()) return;
    for (const Node& key : node.Items()) value.keys.push_back({Exactly(key, 2)[0].AsFloat(), key.Items()[1].AsFloat()});
}

void Parse(const Node& node, Gradient& value) {
    value.keys.clear();
    // A first item that is a scalar means the list is itself one colour, as in [1, 0, 0], which
    // becomes a single key at 0. If the first item is a list, the items are [time, colour] keys.
    // An empty list leaves no keys.
    if (node.IsScalar() || (!node.Items().empty() && node.Items()[0].IsScalar())) {
        value.keys.push_back({0, Read<Color>(node)});
        return;
    }
    for (const Node& key : node.Items())
        value.keys.push_back({Exactly(key, 2)[0].AsFloat(), Read<Color>(key.Items()[1])});
}

// "except" takes any form a mask can have and inverts it, so {except: [a, b]} is every layer but
// those two. A list is the union of its layers, and an empty one means no layer.
void Parse(const Node& node, LayerMask& value) {
    if (node.IsMap()) {
        node.AllowOnly({"except"});
        value = ~Read<LayerMask>(node["except"]);
    } else if (node.IsScalar()) {
        value = node.AsString() == "all" ? LayerMask::All() : LayerMask::Only(ReadLayer(node));
    } else {
        value = {};
        for (const Node& layer : node.Items()) value = value | LayerMask::Only(ReadLayer(layer));
    }
}

template <class T>
requires std::is_arithmetic_v<T> Node Print(T value) {
    return NumberNode(value);
}
// Being no template, this overload is preferred for bool, which is arithmetic too and would
// otherwise be printed as a number.
Node Print(bool value) {
    return Node::Scalar(value ? "true" : "false", false);
}
Node Print(const std::string& value) {
    return Node::Scalar(value);
}
Node Print(const Node& value) {
    return value;
}
Node Print(const Vector2& value) {
    return Numbers({value.x, value.y});
}
Node Print(const Vector3& value) {
    return Numbers({value.x, value.y, value.z});
}
Node Print(const Vector4& value) {
    return Numbers({value.x, value.y, value.z, value.w});
}
Node Print(const Quaternion& value) {
    return Print(EulerAngles(value));
}
Node Print(const Color& value) {
    return Numbers({value.r, value.g, value.b, value.a});
}
Node Print(const Rect& value) {
    return Numbers({value.x, value.y, value.width, value.height});
}

Node Print(const Curve& value) {
    std::vector<Node> keys;
    for (const auto& key : value.keys) keys.push_back(Numbers({key.time, key.value}));
    return Node::Sequence(std::move(keys));
}

Node Print(const Gradient& value) {
    std::vector<Node> keys;
    for (const auto& key : value.keys) keys.push_back(Node::Sequence({Print(key.time), Print(key.color)}));
    return Node::Sequence(std::move(keys));
}

// Writes a list of names even for a full mask. An empty mask gives an empty list, which reads back
// as no layers.
Node Print(const LayerMask& value) {
    std::vector<Node> names;
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (value.Contains(layer)) names.push_back(Node::Scalar(Layers::NameOf(layer)));
    }
    return Node::Sequence(std::move(names));
}

// The lambdas capture nothing and so convert to plain function pointers, which lets the whole
// table be a constant. Values of these types hold no references to objects, so reading ignores the
// context and copying is an assignment. Among them only an empty string counts as not set.
template <class T>
constexpr Codec PlainCodec(ValueKind kind) {
    return {[](void* value, const Node& node, const ReadContext&) { Parse(node, *static_cast<T*>(value)); },
            [](const void* value) { return Print(*static_cast<const T*>(value)); }, &detail::Assign<T>,
            []([[maybe_unused]] const void* value) {
                if constexpr (std::is_same_v<T, std::string>) return !static_cast<const T*>(value)->empty();
                return true;
            },
            kind};
}

}  // namespace

// The table is a static local, so the reference that Get returns stays valid and is the same at
// each call.
#define DEFINE_CODEC(T, kind)                                          \
    const Codec& CodecFor<T>::Get() {                                  \
        static constexpr Codec codec = PlainCodec<T>(ValueKind::kind); \
        return codec;                                                  \
    }
DEFINE_CODEC(bool, Bool)
DEFINE_CODEC(int, Int)
DEFINE_CODEC(unsigned, Other)
DEFINE_CODEC(long, Other)
DEFINE_CODEC(std::uint8_t, Other)
DEFINE_CODEC(float, Float)
DEFINE_CODEC(double, Other)
DEFINE_CODEC(std::string, Other)
DEFINE_CODEC(Vector2, Vector2)
DEFINE_CODEC(Vector3, Vector3)
DEFINE_CODEC(Vector4, Vector4)
DEFINE_CODEC(Quaternion, Quaternion)
DEFINE_CODEC(Color, Color)
DEFINE_CODEC(Rect, Other)
DEFINE_CODEC(Curve, Other)
DEFINE_CODEC(Gradient, Other)
DEFINE_CODEC(LayerMask, Other)
DEFINE_CODEC(Node, Other)

namespace detail {

bool AlwaysSet(const void*) {
    return true;
}

// Names are tried first, then numbers: "2" is accepted if some entry has the value 2. Text that is
// no number gives an empty optional, which equals no entry. The names gathered on the way serve
// the error message.
int ReadEnum(const EnumTable& table, const Node& node) {
    if (const auto value = table.ValueOf(node.AsString())) return *value;
    List<std::string> names;
    for (const auto& entry : table.Entries()) {
        if (ParseInt(node.AsString()) == entry.value) return entry.value;
        names.Add(entry.name);
    }
    node.Fail(Format("\"{0}\" is none of {1}", node.AsString(), Join(names, ", ")));
}

// Resolves the object first and then, if a cast is given, picks one of its components. "Door#2"
// means the second component of the wanted type on "Door", while a type name after '#' narrows the
// choice to that type and takes the first that fits.
Object::Found ReadReference(const Node& node, const ReadContext& context, Object::Cast cast,
                            const std::type_info& type) {
    if (node.IsNull()) return {};
    std::string_view path = node.AsString();
    int ordinal = 1;
    const TypeInfo* named = nullptr;
    if (const auto mark = path.rfind('#'); cast && mark != path.npos) {
        const std::optional<int> number = ParseInt(path.substr(mark + 1));
        named = TypeInfo::Find(path.substr(mark + 1));
        // A suffix that is neither a number nor a known type belongs to the object's name and
        // stays in the path.
        if (number || named) path = path.substr(0, mark);
        ordinal = number.value_or(1);
    }
    Object& object = ResolveObject(path, node, context);
    if (!cast) return {&object, object.Life()};
    for (const auto& component : object.Components()) {
        if (named && component->Description() != named) continue;
        // The count goes down only for components that pass the cast. With "#2" the first match
        // lowers it to 1 and the second to 0, which is the one returned; an ordinal below 1 can't
        // reach 0 and ends in the error.
        if (void* target = cast(component.get()); target && --ordinal == 0) return {target, component->Life()};
    }
    node.Fail(Format("\"{0}\" has no such {1}", node.AsString(), ReadableName(type)));
}

// A component is written as the name of its object, without its type or ordinal. An entity that is
// not a component is taken to be an Object, which the static_cast relies on.
Node WriteReference(const Entity* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) target = &component->Self();
    return target ? Node::Scalar(static_cast<const Object*>(target)->Name()) : Node();
}

// A scalar names an existing asset, and a map or list describes one in place. Null is a valid
// empty reference, whereas an unknown name is an error.
std::shared_ptr<Asset> ReadAsset(const Node& node, AssetTest test, const std::type_info& type) {
    if (node.IsNull()) return nullptr;
    if (!node.IsScalar()) return Library::Get().AssetInPlace(node, test, TypeInfo::Find(type));
    auto asset = FindAsset(node.AsString(), test);
    if (!asset) node.Fail(Format("there is no {0} \"{1}\"", ReadableName(type), node.AsString()));
    return asset;
}

Node WriteAsset(const Asset* asset) {
    return asset ? Node::Scalar(asset->AssetName()) : Node();
}

}  // namespace detail

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it has to be released with free. It
    // returns null on failure, and the raw type name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
