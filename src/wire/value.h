#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace wire {

class Value;
struct Entry;

using Array = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

/// A player of the current room, by actor number.
struct PlayerId {
    int actor = 0;
    bool operator==(const PlayerId&) const = default;
};

/// Thrown by the reads that insist on a type.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Specialise with `static Value Pack(const T&)` and `static std::optional<T> Unpack(const Value&)` to let a further
/// type travel as a value.
template <class T>
struct Codec;

template <class T>
concept HasCodec = requires(const T& object) {
    Codec<T>::Pack(object);
};

/// Values under text keys, in the order in which they were added: `Table{{"d", 25}, {"f", name}}`.
class Table {
public:
    Table();
    Table(std::initializer_list<Entry> entries);
    Table(const Table&);
    Table(Table&&) noexcept;
    Table& operator=(const Table&);
    Table& operator=(Table&&) noexcept;
    ~Table();

    bool Has(std::string_view key) const;
    /// The value under `key`; none when the key is absent.
    const Value& At(std::string_view key) const;
    /// `fallback` when the key is absent or holds another type.
    template <class T>
    T Get(std::string_view key, T fallback = T{}) const;
    std::string Get(std::string_view key, const char* fallback) const;
    /// Empty when the key is absent or holds another type.
    template <class T>
    std::optional<T> Find(std::string_view key) const;
    /// Throws TypeError when the key is absent or holds another type.
    template <class T>
    T Require(std::string_view key) const;

    /// The value under `key`, added as none when it is absent.
    Value& operator[](std::string_view key);
    Table& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    /// Takes over every entry of `changes`; one that is none removes its key.
    void Merge(const Table& changes);

    std::size_t Size() const;
    bool Empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    /// The same keys with the same values, in any order.
    bool operator==(const Table& other) const;

private:
    std::vector<Entry> entries_;
};

enum class Kind {
    Nil,
    Boolean,
    Byte,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Player,
    Bytes,
    Array,
    Table
};

/// Anything that travels between clients: a property, a call's argument, an event's content. A value keeps its type on
/// the way. Enums travel as their int, doubles as floats. Reads widen (byte to int, int to float) and never narrow.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, int, float, std::string, glm::vec2, glm::vec3,
                                 glm::quat, Color, PlayerId, Bytes, Array, Table>;

    Value();
    Value(std::nullptr_t);
    template <std::same_as<bool> T>
    Value(T flag) : storage_(flag) {}
    Value(std::uint8_t byte);
    Value(int number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(glm::vec2 vector);
    Value(glm::vec3 vector);
    Value(glm::quat rotation);
    Value(Color color);
    Value(PlayerId player);
    Value(Bytes bytes);
    Value(Array array);
    Value(Table table);
    template <HasCodec T>
    Value(const T& object) : Value(Codec<T>::Pack(object)) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(storage_.index()); }
    bool IsNone() const { return GetKind() == Kind::Nil; }

    /// Empty when the value is of another type.
    template <class T>
    std::optional<T> To() const;
    template <class T>
    bool Is() const {
        return To<T>().has_value();
    }
    /// `fallback` when the value is of another type.
    template <class T>
    T Get(T fallback = T{}) const {
        return To<T>().value_or(std::move(fallback));
    }
    /// Throws TypeError when the value is of another type.
    template <class T>
    T As() const;
    /// The stored object without a copy; null when the value is not exactly a T.
    template <class T>
    const T* Peek() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& Stored() const { return storage_; }

    /// An array's element; none when this is no array or too short.
    const Value& At(std::size_t index) const;
    /// A table's value; none when this is no table or lacks the key.
    const Value& At(std::string_view key) const;

    /// For logs.
    std::string ToString() const;
    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

struct Entry {
    std::string key;
    Value value;
};

[[noreturn]] void ThrowTypeError(std::string_view key, const Value& found);

template <class T>
std::optional<T> Value::To() const {
    if constexpr (std::same_as<T, Value>) {
        return std::optional<Value>(std::in_place, *this);
    } else if constexpr (HasCodec<T>) {
        return Codec<T>::Unpack(*this);
    } else {
        if (const T* exact = Peek<T>()) return *exact;
        if constexpr (std::same_as<T, int>) {
            if (const auto* byte = Peek<std::uint8_t>()) return *byte;
        } else if constexpr (std::same_as<T, float>) {
            if (const auto whole = To<int>()) return static_cast<float>(*whole);
        }
        return std::nullopt;
    }
}

template <class T>
T Value::As() const {
    if (auto object = To<T>()) return std::move(*object);
    ThrowTypeError({}, *this);
}

template <class T>
T Table::Get(std::string_view key, T fallback) const {
    return At(key).Get<T>(std::move(fallback));
}

template <class T>
std::optional<T> Table::Find(std::string_view key) const {
    return At(key).To<T>();
}

template <class T>
T Table::Require(std::string_view key) const {
    if (auto object = Find<T>(key)) return std::move(*object);
    ThrowTypeError(key, At(key));
}

/// Enums and the other integer types travel as int.
template <class T>
requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, int> &&
                               !std::same_as<T, std::uint8_t>)) struct Codec<T> {
    static Value Pack(T number) { return static_cast<int>(number); }
    static std::optional<T> Unpack(const Value& value) {
        if (const auto number = value.To<int>()) return static_cast<T>(*number);
        return std::nullopt;
    }
};

/// Any type with the channels r, g, b and a travels as a colour.
template <class T>
requires(!std::same_as<T, Color> && requires(const T& color) {
    Color{color.r, color.g, color.b, color.a};
}) struct Codec<T> {
    static Value Pack(const T& color) { return Color{color.r, color.g, color.b, color.a}; }
    static std::optional<T> Unpack(const Value& value) {
        if (const auto* color = value.Peek<Color>()) return T{color->r, color->g, color->b, color->a};
        return std::nullopt;
    }
};

/// A list of one type travels as an array.
template <class List>
requires(std::derived_from<List, std::vector<typename List::value_type>> && !std::same_as<List, Array> &&
         !std::same_as<List, Bytes>) struct Codec<List> {
    static Value Pack(const List& items) { return Array(items.begin(), items.end()); }
    static std::optional<List> Unpack(const Value& value) {
        const auto* array = value.Peek<Array>();
        if (!array) return std::nullopt;
        List items;
        for (const Value& element : *array) {
            auto item = element.To<typename List::value_type>();
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
};

}  // namespace wire
