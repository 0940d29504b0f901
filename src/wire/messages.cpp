/*
 * Translates messages to and from nested arrays of `Value`, which encoding.h turns into bytes. No
 * message has code of its own: `Pack` and `Unpack` choose by type between a record, a variant, a
 * list of records and a plain value, and walk a record through its `Fields()`. The order of
 * `Fields()` and of a variant's alternatives is therefore the wire format, and both directions
 * depend on it.
 */
#include "wire/messages.h"

#include "wire/encoding.h"

namespace wire {
namespace {

template <class T>
concept Record = requires(T record) {
    record.Fields();
};

template <class T>
constexpr bool kIsVariant = false;
template <class... Kinds>
constexpr bool kIsVariant<std::variant<Kinds...>> = true;

template <class T>
constexpr bool kIsRecordList = false;
template <Record T>
constexpr bool kIsRecordList<std::vector<T>> = true;

template <class T>
Value Pack(T& field);

template <Record T>
Value PackFields(T& record, Array prefix = {}) {
    std::apply(
        [&](auto&... fields) {
            prefix.reserve(prefix.size() + sizeof...(fields));
            (prefix.push_back(Pack(fields)), ...);
        },
        record.Fields());
    return prefix;
}

/// Moves the field's content into the value.
template <class T>
Value Pack(T& field) {
    if constexpr (Record<T>) {
        return PackFields(field);
    } else if constexpr (kIsVariant<T>) {
        // The index goes into the same array as the fields, not around it: a `Ping` with serial 7
        // is alternative 1 of `Request` and becomes [1, 7].
        return std::visit([&](auto& record) { return PackFields(record, {Value(field.index())}); }, field);
    } else if constexpr (kIsRecordList<T>) {
        Array array;
        for (auto& record : field) array.push_back(PackFields(record));
        return array;
    } else {
        return Value(std::move(field));
    }
}

template <class T>
bool Unpack(const Value& value, T& field);

template <Record T>
bool UnpackFields(const Array& array, std::size_t next, T& record) {
    return std::apply(
        [&](auto&... fields) {
            // The count must match exactly, so a missing or extra field fails the message.
            // Checking it first also keeps `array[next++]` within bounds.
            return array.size() == next + sizeof...(fields) && (Unpack(array[next++], fields) && ...);
        },
        record.Fields());
}

template <class Variant, std::size_t... Indices>
bool UnpackAlternative(const Array& array, Variant& variant, std::index_sequence<Indices...>) {
    const int* index = array.empty() ? nullptr : array.front().Peek<int>();
    // `emplace` starts a fresh alternative, whose fields are read from position 1. An index that
    // matches none, negative ones included, makes the whole fold false.
    return index && ((*index == Indices && UnpackFields(array, 1, variant.template emplace<Indices>())) || ...);
}

// On failure the field may be left partly filled; `Decode` then drops the whole message.
template <class T>
bool Unpack(const Value& value, T& field) {
    if constexpr (Record<T> || kIsVariant<T> || kIsRecordList<T>) {
        const auto* array = value.Peek<Array>();
        if (!array) return false;
        if constexpr (Record<T>) {
            return UnpackFields(*array, 0, field);
        } else if constexpr (kIsVariant<T>) {
            return UnpackAlternative(*array, field, std::make_index_sequence<std::variant_size_v<T>>());
        } else {
            for (const Value& element : *array) {
                if (!Unpack(element, field.emplace_back())) return false;
            }
            return true;
        }
    } else {
        auto object = value.To<T>();
        if (object) field = std::move(*object);
        return object.has_value();
    }
}

template <class Message>
std::optional<Message> Decode(std::span<const std::uint8_t> bytes, int maxDepth) {
    const std::optional<Value> value = DecodeValue(bytes, maxDepth);
    Message message;
    if (!value || !Unpack(*value, message)) return std::nullopt;
    return message;
}

}  // namespace

// By value, because `Pack` moves the contents out of what it is given.
Bytes EncodeRequest(Request request) {
    return EncodeValue(Pack(request));
}

Bytes EncodeReply(Reply reply) {
    return EncodeValue(Pack(reply));
}

std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes) {
    return Decode<Request>(bytes, kMaxValueDepth);
}

std::optional<Reply> DecodeReply(std::span<const std::uint8_t> bytes) {
    // Replies wrap what clients sent in further arrays. Without the margin, one client could make another's fail.
    constexpr int kEnvelopeDepth = 4;
    // A player's table lies inside one array in `EnterRoom` but inside three in `Entered`: the
    // message, the list and the player's record. A table 15 levels deep makes 16 levels in the
    // first and 18 in the second, within the 20 allowed here.
    return Decode<Reply>(bytes, kMaxValueDepth + kEnvelopeDepth);
}

}  // namespace wire
